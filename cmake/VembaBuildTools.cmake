# The tools the build runs on the build machine: embed_frames (the pictures as a source of bytes),
# vemba-icon-ico (the Windows icon), vemba-icon-web (the browser site's icons) and
# vemba-site-constants (the constants the browser site shares with the program). The native Linux
# build builds them; a cross build cannot run what it builds, so it runs the native build's, as
# CMake does for cross builds: the native build exports the tools to a file, the cross build
# imports them from it. Either way the custom commands that run them name them alike, and depend
# on them alike.
#
# vemba_export_build_tools()   native build, once every tool is defined: the target build-tools
#                              builds them, and VEMBA_BUILD_TOOLS_EXPORT names the file that
#                              says where they are
# vemba_import_build_tools()   cross build: the tools that VEMBA_BUILD_TOOLS_FILE, a native
#                              build's export, names (make windows and make test hand it over)
set(VEMBA_BUILD_TOOLS embed_frames vemba-icon-ico vemba-icon-web vemba-site-constants)
set(VEMBA_BUILD_TOOLS_EXPORT ${CMAKE_BINARY_DIR}/build-tools.cmake)

function(vemba_export_build_tools)
  add_custom_target(build-tools)
  add_dependencies(build-tools ${VEMBA_BUILD_TOOLS})
  export(TARGETS ${VEMBA_BUILD_TOOLS} FILE ${VEMBA_BUILD_TOOLS_EXPORT})
endfunction()

function(vemba_import_build_tools)
  set(VEMBA_BUILD_TOOLS_FILE "" CACHE FILEPATH
      "build-tools.cmake of a native build of this project, whose tools this cross build runs")
  if(NOT EXISTS "${VEMBA_BUILD_TOOLS_FILE}")
    message(FATAL_ERROR
      "A cross build runs the build-time tools of a native build: configure one, build its "
      "build-tools target and pass its build-tools.cmake as -DVEMBA_BUILD_TOOLS_FILE=... "
      "(make windows does all of this). Not found: '${VEMBA_BUILD_TOOLS_FILE}'")
  endif()
  include(${VEMBA_BUILD_TOOLS_FILE})
  foreach(tool IN LISTS VEMBA_BUILD_TOOLS)
    # The export names where each tool is built, not that it has been; said here, not later
    # as a missing file that no rule of this build makes.
    get_target_property(path ${tool} LOCATION)
    if(NOT EXISTS "${path}")
      message(FATAL_ERROR "${tool} is not built yet in the native build (${path}): "
                          "build its build-tools target first")
    endif()
  endforeach()
endfunction()
