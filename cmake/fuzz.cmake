# Fuzz targets: fuzz/<name>_fuzz.cpp, each a libFuzzer entry (LLVMFuzzerTestOneInput) over
# one reader of outside input, its corpus kept in fuzz/corpus/<name>/.
# In the regular build each target is linked with fuzz/replay_main.cpp into
# <name>_fuzz_replay, and the test fuzz_replay_<name> runs every input of its corpus once.
# Configured with -DZELK_FUZZ=ON and clang-16 (`make fuzz`), the targets become libFuzzer
# programs <name>_fuzz, with the code they reach instrumented and under the address and
# undefined-behaviour sanitizers (an undefined operation aborts).
option(ZELK_FUZZ "Build the libFuzzer programs (needs clang-16 and its fuzzer runtime)" OFF)
file(GLOB ZELK_FUZZ_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/*_fuzz.cpp)

if(ZELK_FUZZ)
  add_custom_target(fuzz_targets)
  # clang-16 (as every release before 19) does not announce the concepts level that
  # libstdc++ 12's <expected> asks for, although it implements what that header uses.
  set(ZELK_FUZZ_CLANG_FLAGS -U__cpp_concepts -D__cpp_concepts=202002L -Wno-builtin-macro-redefined)
  function(zelk_apply_fuzz_flags)
    get_property(targets DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "EXECUTABLE" OR type STREQUAL "STATIC_LIBRARY")
        target_compile_options(${target} PRIVATE ${ZELK_FUZZ_CLANG_FLAGS} -fsanitize=fuzzer-no-link,address,undefined
                               -fno-sanitize-recover=undefined
                               -fno-omit-frame-pointer)
        target_link_options(${target} PRIVATE -fsanitize=address,undefined)
      endif()
    endforeach()
  endfunction()
  cmake_language(DEFER DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} CALL zelk_apply_fuzz_flags)
endif()

foreach(src ${ZELK_FUZZ_SOURCES})
  get_filename_component(program ${src} NAME_WE)
  string(REGEX REPLACE "_fuzz$" "" name ${program})
  if(ZELK_FUZZ)
    add_executable(${program} ${src})
    target_link_options(${program} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${program} PRIVATE zelk_shell_logic)
    add_dependencies(fuzz_targets ${program})
  else()
    add_executable(${program}_replay ${src} fuzz/replay_main.cpp)
    target_link_libraries(${program}_replay PRIVATE zelk_shell_logic)
    add_test(NAME fuzz_replay_${name}
             COMMAND ${program}_replay ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus/${name})
  endif()
endforeach()
