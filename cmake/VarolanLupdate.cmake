# Refreshes the translation sources from the code:
#   cmake -DLUPDATE=<lupdate> -DSOURCE_DIR=<src> -DTS_DIR=<ts folder> "-DLANGUAGES=en;ja;..."
#         [-DEXTRA_SOURCES=<generated source> -DRUNTIMETEXTS=<tool>] -P this
# lupdate adds the texts the code has gained (unfinished), keeps every translation and drops the
# texts the code no longer has. Each text keeps where the code uses it (relative locations, so
# that an edit moves few lines), for translators to look up; the generated source lives in the
# build folder and is left out of them. English is the source language: its new entries are finished
# with their own source text, so only the other languages are left to translate.
foreach(_var LUPDATE SOURCE_DIR TS_DIR LANGUAGES)
    if(NOT DEFINED ${_var})
        message(FATAL_ERROR "VarolanLupdate.cmake needs -D${_var}=...")
    endif()
endforeach()

foreach(_code IN LISTS LANGUAGES)
    set(_ts ${TS_DIR}/varolan_${_code}.ts)
    execute_process(
        COMMAND ${LUPDATE} -silent -recursive -extensions cpp,h,ui -locations relative -no-obsolete
                -source-language en -target-language ${_code} ${SOURCE_DIR} ${EXTRA_SOURCES}
                -ts ${_ts}
        RESULT_VARIABLE _result)
    if(NOT _result EQUAL 0)
        message(FATAL_ERROR "lupdate failed for ${_ts}")
    endif()
    if(DEFINED RUNTIMETEXTS AND DEFINED EXTRA_SOURCES)
        execute_process(COMMAND ${RUNTIMETEXTS} --drop-locations ${_ts} ${EXTRA_SOURCES}
            RESULT_VARIABLE _result)
        if(NOT _result EQUAL 0)
            message(FATAL_ERROR "dropping the generated locations failed for ${_ts}")
        endif()
    endif()
    if(_code STREQUAL "en")
        # Source texts are XML-escaped, so none holds a "<"; comments may sit between source and
        # translation.
        file(READ ${_ts} _text)
        string(REGEX REPLACE
            "<source>([^<]*)</source>((\n *<[a-z]*comment>[^<]*</[a-z]*comment>)*)(\n *)<translation type=\"unfinished\"></translation>"
            "<source>\\1</source>\\2\\4<translation>\\1</translation>" _text "${_text}")
        file(WRITE ${_ts} "${_text}")
    endif()
    message(STATUS "Refreshed ${_ts}")
endforeach()
