# Onboarding's tests read back every YAML file they seed with a real YAML parser.
if(TARGET zelk_tests_onboarding)
  find_package(yaml-cpp REQUIRED)
  target_link_libraries(zelk_tests_onboarding PRIVATE yaml-cpp)
endif()
