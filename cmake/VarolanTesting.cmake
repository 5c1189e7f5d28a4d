# Precompiled Qt headers: off by default, since on this code their large precompiled files
# cost a fresh build more than they save.
option(VAROLAN_PCH "Precompile the common Qt headers" OFF)
# Unity builds compile a library's sources in batches, which cuts the parsing of the Qt headers
# that every source repeats. A layer marked UNITY (src/CMakeLists.txt) therefore needs names at
# file scope, anonymous namespaces included, unique within the whole library.
option(VAROLAN_UNITY "Compile the libraries marked UNITY in batches" ON)
function(varolan_use_unity target)
    if(VAROLAN_UNITY)
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
    endif()
endfunction()

function(varolan_use_pch target kind)
    if(VAROLAN_PCH)
        target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch/varolan_pch_${kind}.h)
    endif()
endfunction()

# Globbed sources: moc must run again when a file is added to a folder of an existing build.
# The autogen step does not follow the source list by itself, so when the list changes at
# configure time its time stamp is dropped.
function(varolan_autogen_follows_sources target sources)
    set(_list ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt)
    set(_old "")
    if(EXISTS ${_list})
        file(READ ${_list} _old)
    endif()
    if(NOT _old STREQUAL "${sources}")
        file(WRITE ${_list} "${sources}")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    endif()
endfunction()

# A test is bounded by the processor time it uses (the test main sets RLIMIT_CPU from
# VAROLAN_TEST_CPU_SECONDS), which a loaded machine does not stretch; the sanitizers make the
# same work several times dearer. The time-out on the clock only ends a test that hangs without
# working, and is as long as a loaded machine may need.
if(VAROLAN_SANITIZE OR VAROLAN_SANITIZE_THREAD)
    set(VAROLAN_TEST_CPU_SECONDS 900)
else()
    set(VAROLAN_TEST_CPU_SECONDS 300)
endif()
set(VAROLAN_TEST_WALL_TIMEOUT 1500)
# Qt's test runner ends a test function after five minutes on the clock unless told otherwise,
# which a loaded machine reaches with a long function that is working: it gets the same bound
# as the whole test.
math(EXPR VAROLAN_TEST_FUNCTION_TIMEOUT_MS "${VAROLAN_TEST_WALL_TIMEOUT} * 1000")

# One test executable per source folder. Every test class in it registers itself with
# VAROLAN_TEST(ClassName); each class becomes its own CTest test, run by passing its name.
# GUI selects a QApplication (widget tests, run under a real X display); otherwise a
# QCoreApplication serves.
function(varolan_add_test_folder folder)
    cmake_parse_arguments(ARG "GUI" "" "LIBS" ${ARGN})
    file(GLOB _sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    set(_target tst_${folder})
    add_executable(${_target} ${_sources} ${VAROLAN_TEST_MAIN})
    varolan_autogen_follows_sources(${_target} "${_sources}")
    add_dependencies(${_target} varolan_plugins varolan_fixture_catalogue)
    target_link_libraries(${_target} PRIVATE varolan_testsupport ${ARG_LIBS} Qt5::Test)
    target_include_directories(${_target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${_target} PRIVATE Qt5::Widgets)
    varolan_use_pch(${_target} test)
    target_compile_definitions(${_target} PRIVATE
        VAROLAN_FIXTURES_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures"
        VAROLAN_BUILD_FIXTURES_DIR="${PROJECT_BINARY_DIR}/tests/fixtures"
        VAROLAN_BIN_DIR="${PROJECT_BINARY_DIR}/bin")
    if(ARG_GUI)
        target_compile_definitions(${_target} PRIVATE VAROLAN_TEST_GUI=1)
        target_link_libraries(${_target} PRIVATE Qt5::Widgets)
    endif()
    foreach(_src IN LISTS _sources)
        file(STRINGS ${_src} _lines REGEX "^VAROLAN_TEST\\([A-Za-z0-9_]+\\)")
        # Every GUI test shares one X display and so one clipboard: tests that copy or paste
        # take turns, or one would paste what another just copied.
        file(STRINGS ${_src} _clipboard REGEX "[Cc]lipboard|[Pp]aste")
        foreach(_line IN LISTS _lines)
            string(REGEX REPLACE "^VAROLAN_TEST\\(([A-Za-z0-9_]+)\\).*" "\\1" _class "${_line}")
            add_test(NAME ${folder}.${_class} COMMAND ${_target} ${_class})
            set(_sanitizer_env ${VAROLAN_SANITIZER_ENV})
            if("${folder}.${_class}" IN_LIST VAROLAN_SANITIZER_TESTS_WITHOUT_DRIVER)
                set(_sanitizer_env ${VAROLAN_SANITIZER_ENV_WITHOUT_DRIVER})
            endif()
            set(_env "VAROLAN_PLUGINS_DIR=${PROJECT_BINARY_DIR}/bin/plugins"
                     "VAROLAN_TEST_CPU_SECONDS=${VAROLAN_TEST_CPU_SECONDS}"
                     "QTEST_FUNCTION_TIMEOUT=${VAROLAN_TEST_FUNCTION_TIMEOUT_MS}"
                     ${_sanitizer_env})
            set_tests_properties(${folder}.${_class} PROPERTIES
                TIMEOUT ${VAROLAN_TEST_WALL_TIMEOUT} ENVIRONMENT "${_env}")
            if(_clipboard)
                set_tests_properties(${folder}.${_class} PROPERTIES RESOURCE_LOCK clipboard)
            endif()
        endforeach()
    endforeach()
endfunction()

# Enciphers every *.json below src_dir into out_dir/<same path>.set with the program's own
# cipher; *.txt files are copied as they are (the catalogue reads them plain).
function(varolan_encipher_tree target src_dir out_dir)
    file(GLOB_RECURSE _json CONFIGURE_DEPENDS RELATIVE ${src_dir} ${src_dir}/*.json)
    file(GLOB_RECURSE _txt CONFIGURE_DEPENDS RELATIVE ${src_dir} ${src_dir}/*.txt)
    list(FILTER _txt EXCLUDE REGEX "CMakeLists\\.txt$")
    set(_outputs)
    foreach(_rel IN LISTS _json)
        string(REGEX REPLACE "\\.json$" ".set" _out ${_rel})
        add_custom_command(OUTPUT ${out_dir}/${_out}
            COMMAND plugincipher ${src_dir}/${_rel} ${out_dir}/${_out}
            DEPENDS plugincipher ${src_dir}/${_rel}
            COMMENT "Enciphering ${_rel}" VERBATIM)
        list(APPEND _outputs ${out_dir}/${_out})
    endforeach()
    foreach(_rel IN LISTS _txt)
        add_custom_command(OUTPUT ${out_dir}/${_rel}
            COMMAND ${CMAKE_COMMAND} -E copy ${src_dir}/${_rel} ${out_dir}/${_rel}
            DEPENDS ${src_dir}/${_rel} VERBATIM)
        list(APPEND _outputs ${out_dir}/${_rel})
    endforeach()
    add_custom_target(${target} ALL DEPENDS ${_outputs})
endfunction()

function(varolan_add_bench_folder folder)
    cmake_parse_arguments(ARG "GUI" "" "LIBS" ${ARGN})
    file(GLOB _sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    add_executable(bench_${folder} ${_sources} ${VAROLAN_TEST_MAIN})
    varolan_autogen_follows_sources(bench_${folder} "${_sources}")
    add_dependencies(bench_${folder} varolan_plugins)
    target_link_libraries(bench_${folder} PRIVATE varolan_testsupport ${ARG_LIBS} Qt5::Test Qt5::Widgets)
    varolan_use_pch(bench_${folder} test)
    if(ARG_GUI)
        target_compile_definitions(bench_${folder} PRIVATE VAROLAN_TEST_GUI=1)
    endif()
endfunction()
