# The sanitizer build (scripts/sanitize.sh) takes too long for every test run. The test
# sanitizer.configuration checks the cheap part of it: the sanitizer configuration still
# configures, and the sources that gcc's instrumented build has failed on before still compile
# under it with the project's warnings as errors (about a minute of one core on an idle
# machine). Add a source here when the sanitizer build is found failing on it.
if(NOT VAROLAN_BUILD_TESTS OR VAROLAN_FUZZ OR VAROLAN_SANITIZE OR VAROLAN_SANITIZE_THREAD)
    return()
endif()
# gcc's object-size analysis reads the instrumented zone-step writes of these as overflows.
set(_units "/(src/areas/regionpolygontype|src/areas/regionobjectcontent|tests/areas/tst_regionpolygontype)\\.cpp$")
add_test(NAME sanitizer.configuration
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR}
            -DBINARY=${PROJECT_BINARY_DIR}/sanitizer-check "-DGENERATOR=${CMAKE_GENERATOR}"
            -DCXX=${CMAKE_CXX_COMPILER} "-DUNITS=${_units}"
            -P ${PROJECT_SOURCE_DIR}/cmake/SanitizerBuildCheck.cmake)
set_tests_properties(sanitizer.configuration PROPERTIES TIMEOUT ${VAROLAN_TEST_WALL_TIMEOUT})
