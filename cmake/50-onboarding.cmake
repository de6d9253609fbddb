# Onboarding's tests read back every YAML file they seed with a real YAML parser.
if(TARGET zelk_tests_onboarding)
  find_package(yaml-cpp REQUIRED)
  target_link_libraries(zelk_tests_onboarding PRIVATE yaml-cpp)
endif()

# The end-to-end test drives the headless command driver and the stand-in daemon.
if(TARGET zelk_tests_onboarding AND TARGET zelk-invoke)
  add_dependencies(zelk_tests_onboarding zelk-invoke)
endif()
