# cmake -DSOURCE=<tree> -DBINARY=<dir> -DGENERATOR=<generator> -DCXX=<compiler> -DUNITS=<regex>
#       -P SanitizerBuildCheck.cmake
# Configures the sanitizer build (as scripts/sanitize.sh does, but with every source compiled on
# its own) into BINARY and compiles, with the commands that configuration gives them, the
# sources whose path matches UNITS. Fails when the configuration or one of those units fails,
# or when UNITS matches no source, so that a renamed file cannot end the check unnoticed.
# Nothing else of the tree is built: a test unit's "<name>.moc" is an empty stand-in, since
# the meta-object code it would hold is only needed for linking.
cmake_minimum_required(VERSION 3.16)
foreach(_required SOURCE BINARY GENERATOR CXX UNITS)
    if(NOT ${_required})
        message(FATAL_ERROR "SanitizerBuildCheck.cmake needs -D${_required}=...")
    endif()
endforeach()

execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${BINARY} -G ${GENERATOR}
            -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVAROLAN_SANITIZE=ON
            -DVAROLAN_BUILD_BENCH=OFF -DVAROLAN_UNITY=OFF -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
    RESULT_VARIABLE _configured OUTPUT_VARIABLE _output ERROR_VARIABLE _output)
if(NOT _configured EQUAL 0)
    message(FATAL_ERROR "The sanitizer configuration fails:\n${_output}")
endif()

# One "key": value line per key, in the order directory, command, file (CMake's own layout).
file(STRINGS "${BINARY}/compile_commands.json" _lines REGEX "^  \"(directory|command|file)\": ")
set(_directory "")
set(_command "")
set(_compiled 0)
set(_failed "")
string(ASCII 1 _mark)
foreach(_line IN LISTS _lines)
    if(_line MATCHES "^  \"directory\": \"(.*)\",?$")
        set(_directory "${CMAKE_MATCH_1}")
        continue()
    elseif(_line MATCHES "^  \"command\": \"(.*)\",?$")
        set(_command "${CMAKE_MATCH_1}")
        continue()
    elseif(NOT _line MATCHES "^  \"file\": \"(.*)\",?$")
        continue()
    endif()
    set(_file "${CMAKE_MATCH_1}")
    if(NOT _file MATCHES "${UNITS}")
        continue()
    endif()
    # JSON escapes the shell's backslashes and quotes.
    string(REPLACE "\\\\" "${_mark}" _command "${_command}")
    string(REPLACE "\\\"" "\"" _command "${_command}")
    string(REPLACE "${_mark}" "\\" _command "${_command}")
    separate_arguments(_arguments UNIX_COMMAND "${_command}")
    # The object and its dependency file go beside the check's own tree, not into a build.
    get_filename_component(_name "${_file}" NAME_WE)
    set(_kept "")
    set(_skip FALSE)
    foreach(_argument IN LISTS _arguments)
        if(_skip)
            set(_skip FALSE)
        elseif(_argument MATCHES "^-(o|MF|MT|MQ)$")
            set(_skip TRUE)
        elseif(NOT _argument MATCHES "^-(MD|MMD)$")
            list(APPEND _kept "${_argument}")
        endif()
    endforeach()
    file(WRITE "${BINARY}/sanitizer-check-moc/${_name}.moc" "")
    list(APPEND _kept "-I${BINARY}/sanitizer-check-moc" -o "${BINARY}/sanitizer-check-${_name}.o")
    message(STATUS "Compiling ${_file}")
    execute_process(COMMAND ${_kept} WORKING_DIRECTORY "${_directory}"
                    RESULT_VARIABLE _result OUTPUT_VARIABLE _output ERROR_VARIABLE _output)
    math(EXPR _compiled "${_compiled} + 1")
    if(NOT _result EQUAL 0)
        string(APPEND _failed "\n${_file}:\n${_output}")
    elseif(_output)
        # A warning the sanitizer build only shows is shown here as well.
        message("${_output}")
    endif()
endforeach()
if(_compiled EQUAL 0)
    message(FATAL_ERROR "No source matches ${UNITS}")
endif()
if(_failed)
    message(FATAL_ERROR "Under the sanitizer configuration these units do not compile:${_failed}")
endif()
message(STATUS "${_compiled} units compile under the sanitizer configuration")
