# Onboarding's tests read back every YAML file they seed, and every scalar they quote, with a
# real YAML parser.
find_package(yaml-cpp REQUIRED)
target_link_libraries(zelk_tests_onboarding PRIVATE yaml-cpp)

# The end-to-end test drives the headless command driver and the stand-in daemon.
add_dependencies(zelk_tests_onboarding zelk-invoke)
