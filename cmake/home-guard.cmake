# The tests never touch the user's own files. Every test runs with HOME in a scratch folder
# of the build and without ZELK_HOME; two tests around all the others record the real home's
# .zelk folder before the run (real_home_snapshot) and fail when it changed after it
# (real_home_check). As CTest fixtures they order themselves under `ctest -j` and come along
# with any selection of tests (`ctest -R`).
set(ZELK_TEST_HOME ${CMAKE_CURRENT_BINARY_DIR}/test-home)
set(ZELK_REAL_HOME_SNAPSHOT ${CMAKE_CURRENT_BINARY_DIR}/real-home.snapshot)
set(ZELK_REAL_HOME_GUARD ${CMAKE_CURRENT_SOURCE_DIR}/tools/real-home-guard.sh)

# For the tests gtest_discover_tests adds when CTest runs (given as its PROPERTIES).
set(ZELK_SCRATCH_HOME_PROPERTIES
  ENVIRONMENT "HOME=${ZELK_TEST_HOME}"
  ENVIRONMENT_MODIFICATION "ZELK_HOME=unset:"
  FIXTURES_REQUIRED real_home)

add_test(NAME real_home_snapshot
  COMMAND bash ${ZELK_REAL_HOME_GUARD} snapshot ${ZELK_REAL_HOME_SNAPSHOT} ${ZELK_TEST_HOME})
add_test(NAME real_home_check COMMAND bash ${ZELK_REAL_HOME_GUARD} check ${ZELK_REAL_HOME_SNAPSHOT})
set_tests_properties(real_home_snapshot PROPERTIES FIXTURES_SETUP real_home)
set_tests_properties(real_home_check PROPERTIES FIXTURES_CLEANUP real_home)

# Every other test of this folder, once all of them are added (the cmake/ parts add theirs
# after this one).
function(zelk_scratch_home_for_all_tests)
  get_property(tests DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} PROPERTY TESTS)
  foreach(test ${tests})
    if(NOT test MATCHES "^real_home_")
      set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT "HOME=${ZELK_TEST_HOME}")
      set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT_MODIFICATION "ZELK_HOME=unset:")
      set_property(TEST ${test} APPEND PROPERTY FIXTURES_REQUIRED real_home)
    endif()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} CALL zelk_scratch_home_for_all_tests)
