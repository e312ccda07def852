# Renders frames of the cycle and stores them as the program's JPEG files.
#   cmake -DPOVRAY=... -DCONVERTER=... -DSCENE_DIR=... -DWORK_DIR=... -DOUTPUT_DIR=...
#         [-DFRAMES="3;15"] [-DMONTAGE=... -DCONTACT_SHEET=...] -P render_frames.cmake
# Frame K is written as ImageK.jpg, all 24 by default (cmake/VembaFrameFiles.cmake). With MONTAGE
# and CONTACT_SHEET it also lays all the written frames out, small and in order, on one contact
# sheet.
foreach(required POVRAY CONVERTER SCENE_DIR WORK_DIR OUTPUT_DIR)
  if(NOT ${required})
    message(FATAL_ERROR "render_frames.cmake needs -D${required}=...")
  endif()
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/VembaFrameFiles.cmake)
if(NOT FRAMES)
  set(FRAMES ${VEMBA_FRAME_NUMBERS})
endif()

file(MAKE_DIRECTORY "${WORK_DIR}" "${OUTPUT_DIR}")
set(written "")
foreach(frame IN LISTS FRAMES)
  vemba_frame_files(picture "${OUTPUT_DIR}" ${frame})
  message(STATUS "rendering frame ${frame} into ${picture}")
  # POV-Ray may only write inside its working directory, so it renders there.
  execute_process(
    COMMAND "${POVRAY}" "${SCENE_DIR}/frame.ini" "+I${SCENE_DIR}/frame.pov" "+L${SCENE_DIR}"
            "+Oframe${frame}.ppm" "Declare=Frame=${frame}"
    WORKING_DIRECTORY "${WORK_DIR}"
    RESULT_VARIABLE povray_result
    OUTPUT_VARIABLE povray_output
    ERROR_VARIABLE povray_output)
  if(NOT povray_result EQUAL 0)
    message(FATAL_ERROR "POV-Ray failed on frame ${frame}:\n${povray_output}")
  endif()
  execute_process(
    COMMAND "${CONVERTER}" "${WORK_DIR}/frame${frame}.ppm" "${picture}"
    RESULT_VARIABLE convert_result)
  if(NOT convert_result EQUAL 0)
    message(FATAL_ERROR "could not store frame ${frame} as JPEG")
  endif()
  file(REMOVE "${WORK_DIR}/frame${frame}.ppm")
  list(APPEND written "${picture}")
endforeach()

if(MONTAGE AND CONTACT_SHEET)
  execute_process(
    COMMAND "${MONTAGE}" ${written} -tile 6x -geometry 256x192+4+4 -background "#202020"
            "${CONTACT_SHEET}"
    RESULT_VARIABLE montage_result)
  if(NOT montage_result EQUAL 0)
    message(FATAL_ERROR "could not write the contact sheet")
  endif()
  message(STATUS "contact sheet: ${CONTACT_SHEET}")
endif()
