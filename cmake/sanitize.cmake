# Opt-in sanitizer build: cmake -DZELK_SANITIZE=address,undefined (or thread).
# The flags go onto every native target (the core library and every program linking
# it: a sanitizer must see them all). Later cmake/*.cmake files add tools of their own,
# so the walk over the targets is deferred to the end of this directory.
set(ZELK_SANITIZE "" CACHE STRING "Sanitizers for the native code, e.g. address,undefined or thread")

function(zelk_apply_sanitizers)
  set(flags -fsanitize=${ZELK_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  set(compile_only)
  if(ZELK_SANITIZE MATCHES "thread")
    # Asio's reference counts use fences, which the thread sanitizer does not model; g++
    # says so once per file.
    set(compile_only -Wno-tsan)
  endif()
  get_property(targets DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE" OR type STREQUAL "STATIC_LIBRARY")
      target_compile_options(${target} PRIVATE ${flags} ${compile_only})
      target_link_options(${target} PRIVATE ${flags})
    endif()
  endforeach()
endfunction()

if(ZELK_SANITIZE)
  message(STATUS "Sanitizers: ${ZELK_SANITIZE}")
  cmake_language(DEFER DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} CALL zelk_apply_sanitizers)
endif()
