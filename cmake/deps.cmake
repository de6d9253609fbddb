# The install steps' own checks (Node.js version, packages provided by others) on made-up machines.
add_test(NAME deps_checks COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tools/deps/deps.test.sh)
set_tests_properties(deps_checks PROPERTIES TIMEOUT 60 LABELS unit)
