# cmake -DCLANG=<clang++> -DCOMMANDS=<compile_commands.json> -DUNITS=<regex> [-DPART=k -DPARTS=n]
#       -P ClangSyntaxCheck.cmake
# Compiles, syntax only, every unit of the build's compile commands whose file matches UNITS with
# clang, with the flags the build gives it (warnings as errors included); with PARTS, only every
# PARTS-th of those units, from the PART-th on, so that CTest can run the parts side by side.
# Prints "clang++ is not installed" and checks nothing without CLANG.
if(NOT CLANG)
    message("clang++ is not installed: the second compiler's check is skipped")
    return()
endif()
if(NOT PARTS)
    set(PARTS 1)
    set(PART 0)
endif()

# The file is CMake's own: one "key": value line per key, in the order directory, command,
# file. Reading its lines is far cheaper than parsing it as JSON once per unit.
file(STRINGS "${COMMANDS}" lines REGEX "^  \"(directory|command|file)\": ")
set(directory "")
set(command "")
set(index 0)
set(checked 0)
set(failed "")
foreach(line IN LISTS lines)
    if(line MATCHES "^  \"directory\": \"(.*)\",?$")
        set(directory "${CMAKE_MATCH_1}")
        continue()
    elseif(line MATCHES "^  \"command\": \"(.*)\",?$")
        set(command "${CMAKE_MATCH_1}")
        continue()
    elseif(NOT line MATCHES "^  \"file\": \"(.*)\",?$")
        continue()
    endif()
    set(file "${CMAKE_MATCH_1}")
    if(NOT file MATCHES "${UNITS}")
        continue()
    endif()
    math(EXPR slot "${index} % ${PARTS}")
    math(EXPR index "${index} + 1")
    if(NOT slot EQUAL PART)
        continue()
    endif()
    # JSON escapes the shell's backslashes and quotes.
    string(REPLACE "\\\\" "\x01" command "${command}")
    string(REPLACE "\\\"" "\"" command "${command}")
    string(REPLACE "\x01" "\\" command "${command}")
    separate_arguments(arguments UNIX_COMMAND "${command}")
    list(POP_FRONT arguments)
    # Nothing is written: no object, no dependency file.
    set(kept "")
    set(skip FALSE)
    foreach(argument IN LISTS arguments)
        if(skip)
            set(skip FALSE)
        elseif(argument MATCHES "^-(o|MF|MT|MQ)$")
            set(skip TRUE)
        elseif(NOT argument MATCHES "^-(c|MD|MMD)$")
            list(APPEND kept "${argument}")
        endif()
    endforeach()
    execute_process(COMMAND "${CLANG}" ${kept} -fsyntax-only
                    WORKING_DIRECTORY "${directory}" RESULT_VARIABLE result
                    OUTPUT_VARIABLE output ERROR_VARIABLE output)
    math(EXPR checked "${checked} + 1")
    if(NOT result EQUAL 0)
        message("${output}")
        list(APPEND failed "${file}")
    endif()
endforeach()

if(index EQUAL 0)
    message(FATAL_ERROR "No compile command matches ${UNITS}: is the build configured with "
                        "CMAKE_EXPORT_COMPILE_COMMANDS?")
endif()
if(failed)
    list(JOIN failed "\n  " names)
    message(FATAL_ERROR "clang cannot compile:\n  ${names}")
endif()
message("${checked} units compile with clang")
