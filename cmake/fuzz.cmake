# Fuzz targets: fuzz/<name>_fuzz.cpp (a libFuzzer entry point), each with its corpus in
# fuzz/corpus/<name>/ kept in the tree. The regular build replays every corpus through a
# g++ build of the target with a small main (one test per target); `make fuzz` builds the
# targets with clang's libFuzzer and address sanitizer (target `fuzzers`) and runs each.
# A target names the sources it exercises on "// fuzz-sources:" lines; they are compiled
# into the fuzzer with coverage.
file(GLOB ZELK_FUZZ_TARGETS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/*_fuzz.cpp)
find_program(ZELK_FUZZ_CXX NAMES clang++-16)

set(zelk_fuzzers)
foreach(src ${ZELK_FUZZ_TARGETS})
  get_filename_component(file ${src} NAME_WE)
  string(REGEX REPLACE "_fuzz$" "" name ${file})

  add_executable(${file}_replay ${src} fuzz/replay_main.cpp)
  target_link_libraries(${file}_replay PRIVATE zelk_app)
  add_test(NAME fuzz_corpus_${name}
           COMMAND ${file}_replay ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus/${name})

  file(STRINGS ${src} source_lines REGEX "^// fuzz-sources:")
  set(sources)
  foreach(line ${source_lines})
    string(REGEX REPLACE "^// fuzz-sources:[ ]*" "" names "${line}")
    separate_arguments(names)
    foreach(source ${names})
      list(APPEND sources ${CMAKE_CURRENT_SOURCE_DIR}/${source})
    endforeach()
  endforeach()
  set(out ${CMAKE_CURRENT_BINARY_DIR}/fuzz/${name})
  # libstdc++ 12 offers std::expected only to compilers that announce the C++20 concepts
  # level, which clang-16 supports but does not announce yet.
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/fuzz
    COMMAND ${ZELK_FUZZ_CXX} -std=c++2b -O1 -g -fsanitize=fuzzer,address,undefined
            -fno-sanitize-recover=undefined -D__cpp_concepts=202002L -Wno-macro-redefined
            -DBOOST_ASIO_NO_DEPRECATED -I${CMAKE_CURRENT_SOURCE_DIR}/src ${src} ${sources} -o ${out}
    DEPENDS ${src} ${sources}
    COMMENT "Building fuzzer ${name}"
    VERBATIM)
  list(APPEND zelk_fuzzers ${out})
endforeach()

if(ZELK_FUZZ_CXX)
  add_custom_target(fuzzers DEPENDS ${zelk_fuzzers})
endif()
