# The sanitizer build (scripts/sanitize.sh) takes too long for every test run. The tests
# sanitizer.configuration.<unit> check the cheap part of it: the sanitizer configuration still
# configures, and the sources that gcc's instrumented build has failed on before still compile
# under it with the project's warnings as errors (about a minute of one core on an idle machine
# for the three together). Add a unit below when the sanitizer build is found failing on it.
if(NOT VAROLAN_BUILD_TESTS OR VAROLAN_FUZZ OR VAROLAN_SANITIZE OR VAROLAN_SANITIZE_THREAD)
    return()
endif()
# gcc's object-size analysis reads the instrumented zone-step writes of these as overflows.
# One test a unit, each in a tree of its own, so that no single test runs long.
foreach(_unit src/areas/regionpolygontype src/areas/regionobjectcontent tests/areas/tst_regionpolygontype)
    get_filename_component(_name ${_unit} NAME)
    add_test(NAME sanitizer.configuration.${_name}
        COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR}
                -DBINARY=${PROJECT_BINARY_DIR}/sanitizer-check-${_name} "-DGENERATOR=${CMAKE_GENERATOR}"
                -DCXX=${CMAKE_CXX_COMPILER} "-DUNITS=/${_unit}\\.cpp$"
                -P ${PROJECT_SOURCE_DIR}/cmake/SanitizerBuildCheck.cmake)
    set_tests_properties(sanitizer.configuration.${_name} PROPERTIES TIMEOUT ${VAROLAN_TEST_WALL_TIMEOUT})
endforeach()
