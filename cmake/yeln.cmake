# The proxy benchmark's helper processes (fake daemon and upstream, the proxy alone),
# driven by bench/yeln_bench.sh.
add_executable(yeln_bench_helper bench/yeln_bench_helper.cpp)
target_include_directories(yeln_bench_helper PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
target_link_libraries(yeln_bench_helper PRIVATE zelk_app)
