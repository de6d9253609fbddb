# zelk-invoke: the command table without a window, for integration tests and diagnostics.
# Built in the build folder beside daemon-bundle.cjs, so the daemon is found there.
add_executable(zelk-invoke tools/invoke/main.cpp)
target_link_libraries(zelk-invoke PRIVATE zelk_app)
