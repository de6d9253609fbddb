# The page's unit tests (Vitest in jsdom) run as one CTest test.
find_program(NPM_EXECUTABLE npm REQUIRED)
add_test(NAME gui_unit COMMAND ${NPM_EXECUTABLE} test --silent
  WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/gui)
# Its files run on half the cores; on a machine busy with other builds the run has taken
# nine minutes, so it gets the browser tests' half hour.
set_tests_properties(gui_unit PROPERTIES TIMEOUT 1800)
# The page's lint (ESLint, gui/eslint.config.js), among it the import direction: core imports
# no feature, and no feature imports another or the app. Each report names the file, the line
# and the import.
add_test(NAME gui_lint COMMAND ${NPM_EXECUTABLE} run --silent lint
  WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/gui)
set_tests_properties(gui_lint PROPERTIES TIMEOUT 600)
# The import-direction check's own test: planted wrong and right imports in a scratch tree
# (a plain Node test, as ESLint's plugins load in Node and not in the page's test contexts).
find_program(NODE_EXECUTABLE node REQUIRED)
add_test(NAME gui_lint_check COMMAND ${NODE_EXECUTABLE} --test import-layers.test.mjs
  WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/gui)
set_tests_properties(gui_lint_check PROPERTIES TIMEOUT 120)
