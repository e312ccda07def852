# The build-time tools of a cross build, built for and run on the build machine: the same
# sources, configured a second time with the native compiler and only the tools in it
# (VEMBA_BUILD_TOOLS_ONLY), in host-tools/ of this build. The tools then stand in this build
# under their own names, as imported programs, so the custom commands that run them read the
# same as in a native build; their DEPENDS also name ${VEMBA_HOST_TOOLS_DEPENDS}, which builds
# the tools first and runs the commands again whenever a tool changes.
include(ExternalProject)

set(host_tools_dir ${CMAKE_BINARY_DIR}/host-tools)
set(host_tools embed_frames vemba-icon-ico vemba-icon-web)
set(host_tool_paths "")
foreach(tool IN LISTS host_tools)
  list(APPEND host_tool_paths ${host_tools_dir}/bin/${tool})
endforeach()

ExternalProject_Add(host-tools
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${host_tools_dir}
  # A fresh configure with no toolchain file: the build machine's own compiler.
  CMAKE_ARGS -DVEMBA_BUILD_TOOLS_ONLY=ON -DCMAKE_BUILD_TYPE=Release
             -DCMAKE_RUNTIME_OUTPUT_DIRECTORY=${host_tools_dir}/bin
  BUILD_BYPRODUCTS ${host_tool_paths}
  # Rebuilt whenever the cross build is, so an edited tool is never left stale.
  BUILD_ALWAYS ON
  INSTALL_COMMAND ""
  TEST_COMMAND "")

foreach(tool IN LISTS host_tools)
  add_executable(${tool} IMPORTED GLOBAL)
  set_target_properties(${tool} PROPERTIES IMPORTED_LOCATION ${host_tools_dir}/bin/${tool})
endforeach()
set(VEMBA_HOST_TOOLS_DEPENDS host-tools ${host_tool_paths})
