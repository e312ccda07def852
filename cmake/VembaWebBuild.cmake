# The browser site, built with emscripten beside this Linux build (in VEMBA_WEB_BUILD_DIR, the
# same folder `make web` builds in) whenever this build is, so that the browser tests (tests/web)
# and benchmarks (bench/web) always see it up to date: the shipped site in site/, the site the
# tests run in testing-site/. It runs this build's tools (cmake/VembaBuildTools.cmake), so they
# are brought up to date first.
include(ExternalProject)

set(VEMBA_WEB_BUILD_DIR ${PROJECT_SOURCE_DIR}/build-web CACHE PATH "Where the browser site is built")
ExternalProject_Add(web-site
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${VEMBA_WEB_BUILD_DIR}
  CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/emscripten.cmake -DCMAKE_BUILD_TYPE=Release
             -DVEMBA_BUILD_TOOLS_FILE=${VEMBA_BUILD_TOOLS_EXPORT}
  DEPENDS build-tools
  BUILD_ALWAYS ON
  INSTALL_COMMAND ""
  TEST_COMMAND "")

set(VEMBA_WEB_SITE ${VEMBA_WEB_BUILD_DIR}/site)
set(VEMBA_WEB_TESTING_SITE ${VEMBA_WEB_BUILD_DIR}/testing-site)
