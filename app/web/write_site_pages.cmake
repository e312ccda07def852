# Fills the site's page, style and manifest (site/*.in) with the constants that
# vemba-site-constants wrote from the program's headers. Run by the build with
#   -D SOURCE=<app/web/site> -D GENERATED=<the folder of constants.cmake, and of the filled files>
include(${GENERATED}/constants.cmake)
set(extra_scripts "@extra_scripts@")  # filled in when a site is laid out (lay_out_site.cmake)

foreach(file index.html page.css manifest.webmanifest)
  # configure_file would leave a name that the constants do not give empty, silently.
  file(READ ${SOURCE}/${file}.in template)
  string(REGEX MATCHALL "@[A-Za-z0-9_]+@" names "${template}")
  foreach(name IN LISTS names)
    string(REPLACE "@" "" name "${name}")
    if(NOT DEFINED ${name})
      message(FATAL_ERROR "${file}.in names @${name}@, which the site's constants do not give")
    endif()
  endforeach()
  configure_file(${SOURCE}/${file}.in ${GENERATED}/${file} @ONLY)
  # Newer than the constants, even where they came out the same: the build does not run this again.
  file(TOUCH ${GENERATED}/${file})
endforeach()
