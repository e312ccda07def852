# The builds beside this Linux build that run what it builds (cmake/VembaBuildTools.cmake): the
# Windows program with mingw-w64 and the browser site with emscripten. They are built from here
# and only from here, for `make windows` and `make web` as for `make test` and `make bench`, so
# there is one way to configure each and its folder always holds what the tests meet.
#
# vemba_cross_build(<name> TOOLCHAIN <file> DIR_VARIABLE <variable> DEFAULT_DIR <folder>
#                   SHIPPED <target>...)
#   <name>            the whole cross build, tests and all, brought up to date with every build
#                     of this one (what `make test` and `make bench` meet)
#   <name>-shipped    only what it ships: the targets SHIPPED (what `make windows` and `make web`
#                     build)
#   <variable>        (cache) the folder it is built in
include(ExternalProject)

function(vemba_cross_build name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "TOOLCHAIN;DIR_VARIABLE;DEFAULT_DIR" "SHIPPED")
  set(${arg_DIR_VARIABLE} ${arg_DEFAULT_DIR} CACHE PATH "Where the ${name} cross build is built")
  set(dir ${${arg_DIR_VARIABLE}})
  # A make of this build hands its jobs on to the make of the cross build, as the external
  # project's own build step does.
  if(CMAKE_GENERATOR MATCHES "Make")
    set(build_shipped $(MAKE) ${arg_SHIPPED})
  else()
    set(build_shipped ${CMAKE_COMMAND} --build . --target ${arg_SHIPPED})
  endif()
  ExternalProject_Add(${name}
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${dir}
    CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/${arg_TOOLCHAIN} -DCMAKE_BUILD_TYPE=Release
               -DVEMBA_BUILD_TOOLS_FILE=${VEMBA_BUILD_TOOLS_EXPORT}
    DEPENDS build-tools
    BUILD_ALWAYS ON
    INSTALL_COMMAND ""
    TEST_COMMAND ""
    STEP_TARGETS configure)
  add_custom_target(${name}-shipped
    COMMAND ${build_shipped}
    WORKING_DIRECTORY ${dir}
    USES_TERMINAL
    VERBATIM)
  add_dependencies(${name}-shipped ${name}-configure)
endfunction()

if(VEMBA_WINDOWS)
  vemba_cross_build(windows-program TOOLCHAIN cmake/mingw-w64-x86_64.cmake
                    DIR_VARIABLE VEMBA_WINDOWS_BUILD_DIR DEFAULT_DIR ${PROJECT_SOURCE_DIR}/build-windows
                    SHIPPED vemba-kidney)
  # What the Linux side starts under Wine, by where the cross build puts it.
  set(VEMBA_WINDOWS_PROGRAM ${VEMBA_WINDOWS_BUILD_DIR}/app/vemba-kidney.exe)
  set(VEMBA_WINDOWS_TESTING_PROGRAM ${VEMBA_WINDOWS_BUILD_DIR}/tests/seam/vemba-kidney-testing.exe)
  set(VEMBA_WINDOWS_EMPTY_WINDOW ${VEMBA_WINDOWS_BUILD_DIR}/bench/windows/empty_win32_window.exe)
endif()
if(VEMBA_WEB)
  vemba_cross_build(web-site TOOLCHAIN cmake/emscripten.cmake
                    DIR_VARIABLE VEMBA_WEB_BUILD_DIR DEFAULT_DIR ${PROJECT_SOURCE_DIR}/build-web
                    SHIPPED site)
  # The shipped site, and the site the tests run in.
  set(VEMBA_WEB_SITE ${VEMBA_WEB_BUILD_DIR}/site)
  set(VEMBA_WEB_TESTING_SITE ${VEMBA_WEB_BUILD_DIR}/testing-site)
endif()
