# Renders frames of the cycle and stores them as the program's JPEG files.
#   cmake -DPOVRAY=... -DCONVERTER=... -DSCENE_DIR=... -DWORK_DIR=... -DOUTPUT_DIR=...
#         [-DFRAMES="3;15"] [-DMONTAGE=... -DCONTACT_SHEET=...] -P render_frames.cmake
# Frame K is written as ImageK.jpg. With MONTAGE and CONTACT_SHEET it also lays all the
# written frames out, small and in order, on one contact sheet.
foreach(required POVRAY CONVERTER SCENE_DIR WORK_DIR OUTPUT_DIR)
  if(NOT ${required})
    message(FATAL_ERROR "render_frames.cmake needs -D${required}=...")
  endif()
endforeach()
if(NOT FRAMES)
  set(FRAMES 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24)
endif()

file(MAKE_DIRECTORY "${WORK_DIR}" "${OUTPUT_DIR}")
set(written "")
foreach(frame IN LISTS FRAMES)
  message(STATUS "rendering Image${frame}")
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
    COMMAND "${CONVERTER}" "${WORK_DIR}/frame${frame}.ppm" "${OUTPUT_DIR}/Image${frame}.jpg"
    RESULT_VARIABLE convert_result)
  if(NOT convert_result EQUAL 0)
    message(FATAL_ERROR "could not store frame ${frame} as JPEG")
  endif()
  file(REMOVE "${WORK_DIR}/frame${frame}.ppm")
  list(APPEND written "${OUTPUT_DIR}/Image${frame}.jpg")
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
