# The page's unit tests (Vitest in jsdom) run as one CTest test.
find_program(NPM_EXECUTABLE npm REQUIRED)
add_test(NAME gui_unit COMMAND ${NPM_EXECUTABLE} test --silent
  WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/gui)
set_tests_properties(gui_unit PROPERTIES TIMEOUT 900)
