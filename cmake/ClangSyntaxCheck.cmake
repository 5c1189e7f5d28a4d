# cmake -DCLANG=<clang++> -DCOMMANDS=<compile_commands.json> -DUNITS=<regex> -DHEADERS=<dir>
#       [-DPART=k -DPARTS=n] [-DPREPARE=ON] -P ClangSyntaxCheck.cmake
# Compiles, syntax only, every unit of the build's compile commands whose file matches UNITS with
# clang, with the flags the build gives it (warnings as errors included); with PARTS, only every
# PARTS-th of those units, from the PART-th on, so that CTest can run the parts side by side.
# Prints "clang++ is not installed" and checks nothing without CLANG.
#
# Most of a unit's time goes into the Qt and standard headers, the same for every unit built
# with the same flags. With PREPARE, the script instead precompiles, into HEADERS, one header
# per set of flags that several units share: the system headers those units include. A check
# then loads the precompiled header of its unit's flags when there is one; the unit's own code
# is compiled as before. A set whose header does not precompile is checked without one.
cmake_minimum_required(VERSION 3.16)
if(NOT CLANG)
    message("clang++ is not installed: the second compiler's check is skipped")
    return()
endif()
if(NOT PARTS)
    set(PARTS 1)
    set(PART 0)
endif()
# Units that share their flags before a precompiled header pays for itself.
set(shared_units 3)

# The file is CMake's own: one "key": value line per key, in the order directory, command,
# file. Reading its lines is far cheaper than parsing it as JSON once per unit.
file(STRINGS "${COMMANDS}" lines REGEX "^  \"(directory|command|file)\": ")
set(directory "")
set(command "")
set(index 0)
set(checked 0)
set(failed "")
set(flag_sets "")
string(ASCII 1 mark)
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
    if(NOT PREPARE AND NOT slot EQUAL PART)
        continue()
    endif()
    # JSON escapes the shell's backslashes and quotes.
    string(REPLACE "\\\\" "${mark}" command "${command}")
    string(REPLACE "\\\"" "\"" command "${command}")
    string(REPLACE "${mark}" "\\" command "${command}")
    separate_arguments(arguments UNIX_COMMAND "${command}")
    list(POP_FRONT arguments)
    # Nothing is written: no object, no dependency file.
    set(kept "")
    set(flags "")
    set(skip FALSE)
    foreach(argument IN LISTS arguments)
        if(skip)
            set(skip FALSE)
        elseif(argument MATCHES "^-(o|MF|MT|MQ)$")
            set(skip TRUE)
        elseif(NOT argument MATCHES "^-(c|MD|MMD)$")
            list(APPEND kept "${argument}")
            if(NOT argument STREQUAL file)
                list(APPEND flags "${argument}")
            endif()
        endif()
    endforeach()
    string(MD5 flag_set "${directory};${flags}")

    if(PREPARE)
        # A unity batch includes its sources by path; their system includes are what the
        # batch parses again and again.
        set(sources "${file}")
        if(file MATCHES "/Unity/unity_")
            file(STRINGS "${file}" included REGEX "^#include \"")
            list(TRANSFORM included REPLACE "^#include \"(.*)\"$" "\\1")
            set(sources ${included})
        endif()
        foreach(source IN LISTS sources)
            file(STRINGS "${source}" system REGEX "^#include <[^>]+>")
            list(APPEND headers_${flag_set} ${system})
        endforeach()
        if(NOT flag_set IN_LIST flag_sets)
            list(APPEND flag_sets ${flag_set})
            set(directory_${flag_set} "${directory}")
            set(flags_${flag_set} "${flags}")
            set(units_${flag_set} 0)
        endif()
        math(EXPR units_${flag_set} "${units_${flag_set}} + 1")
        continue()
    endif()

    set(precompiled "")
    if(EXISTS "${HEADERS}/${flag_set}.pch")
        set(precompiled -include-pch "${HEADERS}/${flag_set}.pch")
    endif()
    execute_process(COMMAND "${CLANG}" ${precompiled} ${kept} -fsyntax-only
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

if(PREPARE)
    # Headers of an earlier run may no longer match the flags or the sources.
    file(REMOVE_RECURSE "${HEADERS}")
    file(MAKE_DIRECTORY "${HEADERS}")
    set(prepared 0)
    foreach(flag_set IN LISTS flag_sets)
        if(units_${flag_set} LESS shared_units)
            continue()
        endif()
        list(REMOVE_DUPLICATES headers_${flag_set})
        list(SORT headers_${flag_set})
        list(JOIN headers_${flag_set} "\n" text)
        file(WRITE "${HEADERS}/${flag_set}.h" "#pragma once\n${text}\n")
        execute_process(COMMAND "${CLANG}" ${flags_${flag_set}} -x c++-header
                                "${HEADERS}/${flag_set}.h" -o "${HEADERS}/${flag_set}.pch"
                        WORKING_DIRECTORY "${directory_${flag_set}}" RESULT_VARIABLE result
                        OUTPUT_VARIABLE output ERROR_VARIABLE output)
        if(result EQUAL 0)
            math(EXPR prepared "${prepared} + 1")
        else()
            # Its units are checked without it: slower, never wrong.
            message("The system headers of ${units_${flag_set}} units do not precompile:\n${output}")
            file(REMOVE "${HEADERS}/${flag_set}.pch")
        endif()
    endforeach()
    message("${prepared} precompiled headers for ${index} units")
    return()
endif()

if(failed)
    list(JOIN failed "\n  " names)
    message(FATAL_ERROR "clang cannot compile:\n  ${names}")
endif()
message("${checked} units compile with clang")
