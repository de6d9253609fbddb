# Browser test of the onboarding wizard: playwright-core drives Debian's Chromium through
# both tracks of a built test page with a fake desktop bridge.
find_program(NPX_EXECUTABLE npx REQUIRED)
if(EXISTS /usr/bin/chromium)
  add_test(NAME gui_wizard_browser
    COMMAND ${NPX_EXECUTABLE} vitest run --config e2e/wizard-support/vitest.config.ts
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/gui)
  set_tests_properties(gui_wizard_browser PROPERTIES TIMEOUT 600)
endif()
