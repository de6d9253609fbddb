# The new owner's main road with the real window under Xvfb: wizard, `onboard` through
# zelk-invoke, the daemon on the new project, the Control Room. Needs the command driver and
# the embedded page.
add_test(NAME wizard_main_road_xvfb
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/wizard/main_road_xvfb.sh
    ${CMAKE_CURRENT_BINARY_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
set_tests_properties(wizard_main_road_xvfb PROPERTIES TIMEOUT 180)
