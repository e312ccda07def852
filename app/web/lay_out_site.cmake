# Lays out a site (see vemba_web_site in CMakeLists.txt): the files under their plain names,
# then named after their contents (name_site_files.cmake). Run by the build with
#   -D SITE=<folder> -D SOURCE=<app/web/site> -D GENERATED=<its files made from the program's
#   headers> -D ICONS=<drawn icons> -D PROGRAM=<program .js> -D SCRIPTS=<extra page scripts>
file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE})

get_filename_component(program_dir ${PROGRAM} DIRECTORY)
get_filename_component(program_name ${PROGRAM} NAME_WE)
file(COPY_FILE ${PROGRAM} ${SITE}/vemba-kidney.js)
file(COPY_FILE ${program_dir}/${program_name}.wasm ${SITE}/vemba-kidney.wasm)
foreach(file messages.js area.js page.js)
  file(COPY_FILE ${SOURCE}/${file} ${SITE}/${file})
endforeach()
foreach(file constants.js page.css manifest.webmanifest)
  file(COPY_FILE ${GENERATED}/${file} ${SITE}/${file})
endforeach()
# Only the drawn pictures: a browser draws an SVG icon by laying out a document of its own on the
# page's thread, twice at each load (the tab's icon and the manifest's), 10 to 15 ms each while
# the program starts.
file(GLOB icons ${ICONS}/*.png)
file(COPY ${icons} DESTINATION ${SITE})

set(extra_scripts "")
foreach(script IN LISTS SCRIPTS)
  get_filename_component(name ${script} NAME)
  file(COPY_FILE ${script} ${SITE}/${name})
  string(APPEND extra_scripts "<script src=\"${name}\"></script>\n")
endforeach()
configure_file(${GENERATED}/index.html ${SITE}/index.html @ONLY)

# Every file but the page and the service worker named after its content, and the service
# worker that keeps them.
set(SERVICE_WORKER ${SOURCE}/sw.js.in)
include(${CMAKE_CURRENT_LIST_DIR}/name_site_files.cmake)
