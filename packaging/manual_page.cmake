# Writes the manual page from its template, with the table of keys and mouse actions taken from
# the README's "Using it" section, so that the README and the manual page cannot drift apart.
# Usage: cmake -DREADME=<README.md> -DTEMPLATE=<page.in> -DOUTPUT=<page> -DVERSION=<x.y.z> -P manual_page.cmake

# Text of a README cell as roff: `code` in bold, where a minus is the character typed, not a
# hyphen; everything else as it stands, with backslashes and a leading control character
# escaped.
function(cell_to_roff cell out)
  string(REPLACE "\\" "\\e" cell "${cell}")
  set(roff "")
  while(cell MATCHES "^([^`]*)`([^`]+)`(.*)$")
    string(REPLACE "-" "\\-" code "${CMAKE_MATCH_2}")
    string(APPEND roff "${CMAKE_MATCH_1}\\fB${code}\\fR")
    set(cell "${CMAKE_MATCH_3}")
  endwhile()
  string(APPEND roff "${cell}")
  if(roff MATCHES "^[.']")
    set(roff "\\&${roff}")
  endif()
  set(${out} "${roff}" PARENT_SCOPE)
endfunction()

# Lines as a CMake list: the characters that lists treat specially stand in for themselves
# only once a line has been taken out of it.
file(READ "${README}" text)
string(REPLACE ";" "<semicolon>" text "${text}")
string(REPLACE "[" "<left-bracket>" text "${text}")
string(REPLACE "]" "<right-bracket>" text "${text}")
string(REPLACE "\n" ";" lines "${text}")

set(in_section FALSE)
set(rows 0)
set(VEMBA_INPUT_TABLE "")
foreach(line IN LISTS lines)
  string(REPLACE "<semicolon>" ";" line "${line}")
  string(REPLACE "<left-bracket>" "[" line "${line}")
  string(REPLACE "<right-bracket>" "]" line "${line}")
  if(line MATCHES "^## ")
    if(line STREQUAL "## Using it")
      set(in_section TRUE)
    else()
      set(in_section FALSE)
    endif()
  elseif(in_section AND line MATCHES "^\\| *(.*[^ ]) *\\| *(.*[^ ]) *\\|$")
    set(input "${CMAKE_MATCH_1}")
    set(effect "${CMAKE_MATCH_2}")
    # The heading row and the row of dashes under it.
    if(input STREQUAL "Input" OR input MATCHES "^-+$")
      continue()
    endif()
    cell_to_roff("${input}" input)
    cell_to_roff("${effect}" effect)
    # The first row sets the indent for all: wide enough to keep a short input apart from its
    # effect on the same line.
    if(rows EQUAL 0)
      set(tp ".TP 10")
    else()
      set(tp ".TP")
    endif()
    string(APPEND VEMBA_INPUT_TABLE "${tp}\n${input}\n${effect}\n")
    math(EXPR rows "${rows} + 1")
  endif()
endforeach()

if(rows EQUAL 0)
  message(FATAL_ERROR "${README} has no table of inputs under \"## Using it\"")
endif()
string(STRIP "${VEMBA_INPUT_TABLE}" VEMBA_INPUT_TABLE)
set(VEMBA_VERSION "${VERSION}")
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
