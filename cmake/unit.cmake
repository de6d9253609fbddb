# The edit loop's tests, labelled `unit`: the native test programs of tests/ and the page's jsdom
# tests; not the Xvfb windows, the browser, the stand-in's own tests nor the fuzz replays.
# `unit_tests` builds what they need without the page's production build (`make native` runs
# the native ones, `make unit` those and the page tests a change reaches).
# `native_tests` builds the native test programs alone (`make native`).
add_custom_target(native_tests)
get_property(zelk_targets DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} PROPERTY BUILDSYSTEM_TARGETS)
foreach(target ${zelk_targets})
  if(target MATCHES "^zelk_tests_")
    add_dependencies(native_tests ${target})
  endif()
endforeach()
# The command tests run zelk-invoke against the stand-in daemon when both are there.
add_dependencies(native_tests zelk-invoke stand_in_daemon)
add_custom_target(unit_tests)
add_dependencies(unit_tests native_tests)
set_tests_properties(gui_unit gui_lint_check include_directions include_directions_check PROPERTIES LABELS unit)

# The long suites start first under `ctest -j` (before CTest has timed them once), so that the
# hundreds of short native tests fill the other slots beside them instead of before them.
set_tests_properties(page_browser page_real_window gui_unit PROPERTIES COST 1000)
