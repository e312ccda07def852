# The frame pictures the program carries, one per frame of the cycle: frame K (1 .. 24) is
# ImageK.jpg. Named here once for all who name them: the build that embeds them (frames/), the
# render that writes them (frames/render/render_frames.cmake, a script) and the tests that
# compare the screen with them.
#
# VEMBA_FRAME_NUMBERS        1;2;...;24, in the cycle's order
# vemba_frame_files(<out> <folder> [<K>...])
#                            <folder>/ImageK.jpg for the frames K given (all, by default), in
#                            that order
# and, in the project (not in a script):
# VEMBA_FRAMES_DIR           (cache) the folder the program's pictures come from
# VEMBA_FRAME_FILES          the pictures in it, Image1.jpg first
set(VEMBA_FRAME_NUMBERS "")
foreach(frame RANGE 1 24)
  list(APPEND VEMBA_FRAME_NUMBERS ${frame})
endforeach()

function(vemba_frame_files out folder)
  set(frames ${ARGN})
  if(NOT frames)
    set(frames ${VEMBA_FRAME_NUMBERS})
  endif()
  set(files "")
  foreach(frame IN LISTS frames)
    list(APPEND files "${folder}/Image${frame}.jpg")
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

if(NOT CMAKE_SCRIPT_MODE_FILE)
  set(VEMBA_FRAMES_DIR "${PROJECT_SOURCE_DIR}/frames/data" CACHE PATH
      "Folder holding the frame pictures Image1.jpg .. Image24.jpg that the program carries")
  vemba_frame_files(VEMBA_FRAME_FILES "${VEMBA_FRAMES_DIR}")
endif()
