# The Windows program, cross-built beside this Linux build (in VEMBA_WINDOWS_BUILD_DIR, the same
# folder `make windows` builds in) whenever this build is, so that the tests run under Wine
# (tests/windows) and its benchmarks (bench/windows) always see it up to date. It runs this
# build's tools (cmake/VembaBuildTools.cmake), so they are brought up to date first.
include(ExternalProject)

set(VEMBA_WINDOWS_BUILD_DIR ${PROJECT_SOURCE_DIR}/build-windows CACHE PATH "Where the Windows program is cross-built")
ExternalProject_Add(windows-program
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${VEMBA_WINDOWS_BUILD_DIR}
  CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release
             -DVEMBA_BUILD_TOOLS_FILE=${VEMBA_BUILD_TOOLS_EXPORT}
  DEPENDS build-tools
  BUILD_ALWAYS ON
  INSTALL_COMMAND ""
  TEST_COMMAND "")

# What the Linux side starts under Wine, by where the cross build puts it.
set(VEMBA_WINDOWS_PROGRAM ${VEMBA_WINDOWS_BUILD_DIR}/app/vemba-kidney.exe)
set(VEMBA_WINDOWS_TESTING_PROGRAM ${VEMBA_WINDOWS_BUILD_DIR}/tests/seam/vemba-kidney-testing.exe)
set(VEMBA_WINDOWS_EMPTY_WINDOW ${VEMBA_WINDOWS_BUILD_DIR}/bench/windows/empty_win32_window.exe)
