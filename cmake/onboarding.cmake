# Onboarding's tests read back every YAML file they seed with a real YAML parser, and the
# text helpers' tests the scalars they quote.
find_package(yaml-cpp REQUIRED)
target_link_libraries(zelk_tests_onboarding PRIVATE yaml-cpp)
target_link_libraries(zelk_tests_commands PRIVATE yaml-cpp)

# The end-to-end test drives the headless command driver and the stand-in daemon.
add_dependencies(zelk_tests_onboarding zelk-invoke)
