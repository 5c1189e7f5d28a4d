# Interface languages. Their Qt Linguist sources src/resources/translations/varolan_<code>.ts
# compile to .qm files at build time and are embedded, compressed, as ":/translations/<code>"
# in the resource "translations" (a program that links the GUI library statically calls
# Q_INIT_RESOURCE(translations)). The normal build never runs lupdate: the target
# varolan_lupdate refreshes the sources from the code (cmake/VarolanLupdate.cmake).
find_package(Qt5LinguistTools 5.15 REQUIRED)

set(VAROLAN_LANGUAGES en ja zh de CACHE INTERNAL "Interface language codes")
set(VAROLAN_TS_DIR ${PROJECT_SOURCE_DIR}/src/resources/translations CACHE INTERNAL "")

function(varolan_add_translations target)
    set(_qm_dir ${CMAKE_CURRENT_BINARY_DIR}/translations)
    file(MAKE_DIRECTORY ${_qm_dir})
    set(_entries "")
    set(_ts_files "")
    foreach(_code IN LISTS VAROLAN_LANGUAGES)
        set(_ts ${VAROLAN_TS_DIR}/varolan_${_code}.ts)
        list(APPEND _ts_files ${_ts})
        set_source_files_properties(${_ts} PROPERTIES OUTPUT_LOCATION ${_qm_dir})
        string(APPEND _entries
            "        <file alias=\"${_code}\" compress=\"9\" threshold=\"0\">translations/varolan_${_code}.qm</file>\n")
    endforeach()
    qt5_add_translation(_qm_files ${_ts_files} OPTIONS -silent)

    # Written only when its text changes, so that a reconfigure rebuilds nothing.
    set(_qrc ${CMAKE_CURRENT_BINARY_DIR}/translations.qrc)
    set(_text "<RCC>\n    <qresource prefix=\"/translations\">\n${_entries}    </qresource>\n</RCC>\n")
    set(_old "")
    if(EXISTS ${_qrc})
        file(READ ${_qrc} _old)
    endif()
    if(NOT _old STREQUAL _text)
        file(WRITE ${_qrc} "${_text}")
    endif()
    qt5_add_resources(_rcc_sources ${_qrc})
    # The generated source has file-scope names of its own; keep it out of unity batches.
    set_source_files_properties(${_rcc_sources} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    target_sources(${target} PRIVATE ${_rcc_sources} ${_qm_files})

    # Refresh of the .ts sources from the code and from the texts the program translates through
    # variables (tools/runtimetexts): new texts are added (English ones finished with their
    # source text), translations kept, texts the code no longer has dropped.
    add_custom_target(varolan_lupdate
        COMMAND $<TARGET_FILE:runtimetexts> ${_qm_dir}/runtimetexts.cpp
        COMMAND ${CMAKE_COMMAND} -DLUPDATE=$<TARGET_FILE:Qt5::lupdate>
                -DSOURCE_DIR=${PROJECT_SOURCE_DIR}/src -DTS_DIR=${VAROLAN_TS_DIR}
                -DEXTRA_SOURCES=${_qm_dir}/runtimetexts.cpp -DRUNTIMETEXTS=$<TARGET_FILE:runtimetexts>
                "-DLANGUAGES=${VAROLAN_LANGUAGES}"
                -P ${PROJECT_SOURCE_DIR}/cmake/VarolanLupdate.cmake
        COMMENT "Refreshing the translation sources from src/" VERBATIM)
endfunction()
