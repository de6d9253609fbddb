# The native half's include directions (tools/include-check/layers.mjs): the check over the
# tree, and the check's own tests over planted trees kept under the build folder.
find_program(NODE_EXECUTABLE node REQUIRED)

add_test(NAME include_directions
  COMMAND ${NODE_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/tools/include-check/check-includes.mjs
          ${CMAKE_CURRENT_SOURCE_DIR})
add_test(NAME include_directions_check
  COMMAND ${NODE_EXECUTABLE} --test ${CMAKE_CURRENT_SOURCE_DIR}/tools/include-check/test/
  WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
set_tests_properties(include_directions_check PROPERTIES TIMEOUT 120
  ENVIRONMENT "ZELK_INCLUDE_CHECK_SCRATCH=${CMAKE_CURRENT_BINARY_DIR}/include-check-scratch")
