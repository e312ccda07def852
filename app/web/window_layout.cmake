# The page's sizes, colours, caption and fatal report words, taken from the program's own
# headers, so that the page never says them a second time. Sets, for configure_file:
#   VEMBA_AREA_WIDTH, VEMBA_AREA_HEIGHT   Picture1 as the window shows it
#   VEMBA_EDGE                            the sunken edge's width
#   VEMBA_<COLOUR>_RGB, VEMBA_<COLOUR>_HEX the edge's and the control's colours
#   VEMBA_CAPTION, VEMBA_CAPTION_HTML     the caption, plain and with its runs of spaces kept in HTML
#   VEMBA_FATAL_PREFIX, VEMBA_UNKNOWN_FAULT the fatal report's words
set(layout_header ${PROJECT_SOURCE_DIR}/app/window_layout.h)
set(report_header ${PROJECT_SOURCE_DIR}/app/fatal_error_report.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${layout_header} ${report_header})
file(READ ${layout_header} layout)
file(READ ${report_header} report)

# value_of(<variable> <text> <regex>): the regex's first group, or a stop naming what is missing.
function(value_of variable text regex)
  if(NOT text MATCHES "${regex}")
    message(FATAL_ERROR "The page's layout: no match for ${regex} in the program's headers")
  endif()
  set(${variable} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

value_of(VEMBA_AREA_WIDTH "${layout}" "kPictureAreaWidth = ([0-9]+);")
value_of(VEMBA_AREA_HEIGHT "${layout}" "kClientHeight = ([0-9]+);")
value_of(VEMBA_EDGE "${layout}" "kEdgeWidth = ([0-9]+);")
value_of(VEMBA_CAPTION "${layout}" "kCaption\\[\\] =[ \n]*\"([^\"]*)\"")
string(REPLACE " " "&nbsp;" VEMBA_CAPTION_HTML "${VEMBA_CAPTION}")
value_of(VEMBA_FATAL_PREFIX "${report}" "kFatalReportPrefix\\[\\] = \"([^\"]*)\"")
value_of(VEMBA_UNKNOWN_FAULT "${report}" "kUnknownFault\\[\\] = \"([^\"]*)\"")

foreach(colour EdgeOuterShadow EdgeInnerShadow EdgeOuterHighlight EdgeInnerHighlight ControlBackground)
  if(NOT layout MATCHES "k${colour}{([0-9]+), ([0-9]+), ([0-9]+)}")
    message(FATAL_ERROR "The page's layout: no colour k${colour} in ${layout_header}")
  endif()
  set(channels ${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ${CMAKE_MATCH_3})
  string(REGEX REPLACE "([a-z])([A-Z])" "\\1_\\2" name "${colour}")
  string(TOUPPER "${name}" name)
  list(JOIN channels "," rgb)
  set(VEMBA_${name}_RGB "rgb(${rgb})")
  set(hex "#")
  foreach(channel IN LISTS channels)
    math(EXPR channel "${channel}" OUTPUT_FORMAT HEXADECIMAL)
    string(SUBSTRING "${channel}" 2 -1 digits)
    string(LENGTH "${digits}" length)
    if(length EQUAL 1)
      set(digits "0${digits}")
    endif()
    string(APPEND hex "${digits}")
  endforeach()
  set(VEMBA_${name}_HEX "${hex}")
endforeach()
