# The page in headless Chromium: builds it, serves it on 127.0.0.1 and drives it with a
# fake desktop bridge. Screenshots are kept in <build>/page-e2e-shots.
find_program(NPM_EXECUTABLE npm REQUIRED)
add_test(NAME page_browser COMMAND ${NPM_EXECUTABLE} run --silent e2e
  WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/gui)
# Up to four files side by side (gui/test/files-at-once.ts), longest first; on a machine shared
# by several builds the whole run takes over ten minutes.
set_tests_properties(page_browser PROPERTIES
  TIMEOUT 1800
  ENVIRONMENT "ZELK_BUILD_DIR=${CMAKE_CURRENT_BINARY_DIR}")

# The real window with the stand-in daemon shows the dashboard.
add_test(NAME page_dashboard_xvfb
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/gui/e2e/dashboard_xvfb.sh ${CMAKE_CURRENT_BINARY_DIR})
set_tests_properties(page_dashboard_xvfb PROPERTIES TIMEOUT 300)

# The real window driven by WebKitGTK's WebDriver under Xvfb: the journeys of
# gui/e2e/*.window.test.ts. Screenshots are kept as <build>/page-<step>.png.
add_test(NAME page_real_window COMMAND ${NPM_EXECUTABLE} run --silent window
  WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/gui)
set_tests_properties(page_real_window PROPERTIES
  TIMEOUT 900
  ENVIRONMENT "ZELK_BUILD_DIR=${CMAKE_CURRENT_BINARY_DIR}")
