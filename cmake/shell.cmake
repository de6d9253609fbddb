# The desktop layer's build steps: the page build, the asset embedding, and the test that
# runs the real window under Xvfb.

# --- The page: `npm run build` whenever a page source changes (tests excluded). ---------
file(GLOB_RECURSE ZELK_PAGE_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_SOURCE_DIR}/gui/*.ts ${CMAKE_CURRENT_SOURCE_DIR}/gui/*.tsx
  ${CMAKE_CURRENT_SOURCE_DIR}/gui/*.css ${CMAKE_CURRENT_SOURCE_DIR}/gui/*.html
  ${CMAKE_CURRENT_SOURCE_DIR}/gui/*.svg ${CMAKE_CURRENT_SOURCE_DIR}/gui/*.png)
list(FILTER ZELK_PAGE_SOURCES EXCLUDE REGEX "/gui/(node_modules|dist|e2e)/")
list(FILTER ZELK_PAGE_SOURCES EXCLUDE REGEX "\\.test\\.tsx?$")
set(ZELK_PAGE_DIST ${CMAKE_CURRENT_BINARY_DIR}/page/client)
set(ZELK_PAGE_STAMP ${CMAKE_CURRENT_BINARY_DIR}/page-build.stamp)
find_program(NPM_EXECUTABLE npm REQUIRED)
add_custom_command(
  OUTPUT ${ZELK_PAGE_STAMP}
  COMMAND ${NPM_EXECUTABLE} run --silent build -- --outDir ${ZELK_PAGE_DIST}
  COMMAND ${CMAKE_COMMAND} -E touch ${ZELK_PAGE_STAMP}
  WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/gui
  DEPENDS ${ZELK_PAGE_SOURCES}
    ${CMAKE_CURRENT_SOURCE_DIR}/gui/package.json
    ${CMAKE_CURRENT_SOURCE_DIR}/gui/package-lock.json
    ${CMAKE_CURRENT_SOURCE_DIR}/gui/vite.config.ts
    ${CMAKE_CURRENT_SOURCE_DIR}/gui/tsconfig.json
  COMMENT "Building the page"
  VERBATIM)

# --- The asset store: compressed page files as generated C++. --------------------------
add_executable(embed_assets tools/embed_assets/embed_assets.cpp src/shell/logic/csp.cpp)
target_include_directories(embed_assets PRIVATE src ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(embed_assets PRIVATE OpenSSL::Crypto PkgConfig::BROTLI)

set(ZELK_ASSETS_CPP ${CMAKE_CURRENT_BINARY_DIR}/generated/embedded_assets.cpp)
set(ZELK_ASSETS_STAMP ${CMAKE_CURRENT_BINARY_DIR}/generated/embedded_assets.stamp)
# The tool leaves an unchanged output untouched; as a by-product, Ninja then skips the
# recompile.
add_custom_command(
  OUTPUT ${ZELK_ASSETS_STAMP}
  BYPRODUCTS ${ZELK_ASSETS_CPP}
  COMMAND embed_assets ${ZELK_PAGE_DIST} ${ZELK_ASSETS_CPP}
  COMMAND ${CMAKE_COMMAND} -E touch ${ZELK_ASSETS_STAMP}
  DEPENDS embed_assets ${ZELK_PAGE_STAMP}
  COMMENT "Embedding the page"
  VERBATIM)
add_custom_target(zelk_embedded_assets DEPENDS ${ZELK_ASSETS_STAMP})
target_sources(zelk_shell PRIVATE ${ZELK_ASSETS_CPP})
add_dependencies(zelk_shell zelk_embedded_assets)

# --- The real window under Xvfb, with the stand-in daemon. ------------------------------
find_program(XVFB_RUN xvfb-run REQUIRED)
add_test(NAME shell_window_xvfb
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/shell/window_xvfb.sh ${CMAKE_CURRENT_BINARY_DIR})
set_tests_properties(shell_window_xvfb PROPERTIES TIMEOUT 120)
# The window before the page draws (its web process held): dark, as the page will be.
add_test(NAME shell_first_frame_xvfb
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/shell/first_frame_xvfb.sh ${CMAKE_CURRENT_BINARY_DIR})
set_tests_properties(shell_first_frame_xvfb PROPERTIES TIMEOUT 120)
# A signal ends the daemon's whole process group, as closing the window does.
add_test(NAME shell_signal_xvfb
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/shell/signal_xvfb.sh ${CMAKE_CURRENT_BINARY_DIR})
set_tests_properties(shell_signal_xvfb PROPERTIES TIMEOUT 180)
