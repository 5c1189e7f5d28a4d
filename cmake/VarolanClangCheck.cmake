# The tree compiles with a second compiler: the fuzz targets and the sanitizer builds use clang.
# When the build's compiler is another one and clang++ is installed, CTest compiles the library
# batches, the application and the fuzz targets with clang as well, syntax only and with the
# build's own flags (clang.* tests); without clang++ they are skipped. CMakeLists.txt turns on
# the compile commands these tests read.
if(NOT VAROLAN_BUILD_TESTS OR CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR VAROLAN_FUZZ
   OR VAROLAN_SANITIZE OR VAROLAN_SANITIZE_THREAD)
    return()
endif()
find_program(VAROLAN_CLANGXX NAMES clang++ clang++-14)
set(_clang ${VAROLAN_CLANGXX})
if(NOT _clang)
    set(_clang "")
endif()
function(varolan_add_clang_check name units parts)
    set(_arguments -DCLANG=${_clang} -DCOMMANDS=${PROJECT_BINARY_DIR}/compile_commands.json
                   "-DUNITS=${units}" -DHEADERS=${PROJECT_BINARY_DIR}/clang-check/${name})
    # The system headers that many units share are parsed once, before the parts run.
    add_test(NAME clang.${name}.headers
        COMMAND ${CMAKE_COMMAND} ${_arguments} -DPREPARE=ON
                -P ${PROJECT_SOURCE_DIR}/cmake/ClangSyntaxCheck.cmake)
    set_tests_properties(clang.${name}.headers PROPERTIES FIXTURES_SETUP clang_${name}
        SKIP_REGULAR_EXPRESSION "clang\\+\\+ is not installed")
    math(EXPR _last "${parts} - 1")
    foreach(_part RANGE ${_last})
        set(_test clang.${name}.${_part})
        add_test(NAME ${_test}
            COMMAND ${CMAKE_COMMAND} ${_arguments} -DPART=${_part} -DPARTS=${parts}
                    -P ${PROJECT_SOURCE_DIR}/cmake/ClangSyntaxCheck.cmake)
        set_tests_properties(${_test} PROPERTIES FIXTURES_REQUIRED clang_${name}
            SKIP_REGULAR_EXPRESSION "clang\\+\\+ is not installed")
    endforeach()
endfunction()
# The libraries in their unity batches, the sources compiled on their own (the application's,
# and those with definitions of their own) and the fuzz targets: about 110 units, four and a
# half minutes of clang on an idle machine, about 30 % less with the precompiled headers.
# Sixteen parts of six or seven units each keep every part near or under 15 s idle, so that
# one part stays far inside the test time-out on a loaded machine and a machine with few cores
# can interleave the parts with the other tests.
varolan_add_clang_check(sources
    "/CMakeFiles/varolan_[a-z]+\\.dir/Unity/unity_|/src/[a-z/]+/[a-z0-9_]+\\.cpp$|/fuzz/(fuzz_|support/)"
    16)
