# Names the files of a laid-out site after their contents, and writes its service worker.
#
# One page load must use one build's files, all of them. A browser may keep a file it has loaded
# under its name (Firefox keeps a stylesheet in memory for a reloaded tab, whatever the server
# says), so a file that changes from one build to the next must change its name: every file is
# named after its content (page.css becomes page.<hash>.css), and the files that name it say
# the new name. Only the page, index.html, and the service worker, sw.js, keep their names: a
# browser asks the server about both again at every load, and the page names everything else,
# directly or through the files it names (the program's script names its module, the manifest
# its icons). A file that did not change keeps its name, so a browser keeps it too.
#
# Run by lay_out_site.cmake on a site of plain names. Run alone, on a laid-out site whose files
# were changed in place, it names them anew:
#   cmake -D SITE=<folder> -D SERVICE_WORKER=<app/web/site/sw.js.in> -P name_site_files.cmake

cmake_minimum_required(VERSION 3.25)  # run alone as a script, it sets the policies itself

set(hash_length 12)
string(REPEAT "[0-9a-f]" ${hash_length} hash_pattern)  # CMake's expressions have no {n}
set(text_extensions .html .js .css .webmanifest .json .svg)
set(unnamed_files index.html sw.js)

file(REMOVE ${SITE}/sw.js)
file(GLOB files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files ${unnamed_files})
list(SORT files)

function(is_text variable file)
  get_filename_component(extension ${file} LAST_EXT)
  if(extension IN_LIST text_extensions)
    set(${variable} TRUE PARENT_SCOPE)
  else()
    set(${variable} FALSE PARENT_SCOPE)
  endif()
endfunction()

# Whether a text file names another file: in quotes, as HTML, scripts, CSS and JSON do.
function(names variable text name)
  string(FIND "${text}" "\"${name}\"" double)
  string(FIND "${text}" "'${name}'" single)
  if(double GREATER -1 OR single GREATER -1)
    set(${variable} TRUE PARENT_SCOPE)
  else()
    set(${variable} FALSE PARENT_SCOPE)
  endif()
endfunction()

# A file is named once every file it names has its final name, so that its name covers theirs.
set(pending ${files})
set(named_files "")
while(pending)
  set(progress FALSE)
  foreach(file IN LISTS pending)
    is_text(text ${file})
    set(ready TRUE)
    if(text)
      file(READ ${SITE}/${file} content)
      foreach(other IN LISTS pending)
        if(NOT other STREQUAL file)
          names(named "${content}" ${other})
          if(named)
            set(ready FALSE)
          endif()
        endif()
      endforeach()
    endif()
    if(NOT ready)
      continue()
    endif()

    # page.js or page.<old hash>.js -> page.<hash>.js
    if(file MATCHES "^(.+)\\.${hash_pattern}(\\.[^.]+)$")
      set(plain "${CMAKE_MATCH_1}${CMAKE_MATCH_2}")
    else()
      set(plain ${file})
    endif()
    string(REGEX MATCH "^(.+)(\\.[^.]+)$" parts ${plain})
    set(stem ${CMAKE_MATCH_1})
    set(extension ${CMAKE_MATCH_2})
    file(SHA256 ${SITE}/${file} hash)
    string(SUBSTRING ${hash} 0 ${hash_length} hash)
    set(new_name "${stem}.${hash}${extension}")

    # Every file that may name it says its new name.
    set(referenced FALSE)
    foreach(document IN LISTS pending unnamed_files)
      is_text(document_is_text ${document})
      if(document STREQUAL file OR NOT document_is_text OR NOT EXISTS ${SITE}/${document})
        continue()
      endif()
      file(READ ${SITE}/${document} content)
      names(named "${content}" ${file})
      if(named)
        set(referenced TRUE)
        string(REPLACE "\"${file}\"" "\"${new_name}\"" content "${content}")
        string(REPLACE "'${file}'" "'${new_name}'" content "${content}")
        file(WRITE ${SITE}/${document} "${content}")
      endif()
    endforeach()
    if(NOT referenced)
      message(FATAL_ERROR "Naming the site's files: nothing names ${file}, so no page would load it")
    endif()
    if(NOT new_name STREQUAL file)
      file(RENAME ${SITE}/${file} ${SITE}/${new_name})
    endif()
    list(REMOVE_ITEM pending ${file})
    list(APPEND named_files ${new_name})
    set(progress TRUE)
  endforeach()
  if(NOT progress)
    message(FATAL_ERROR "Naming the site's files: these name each other in a circle: ${pending}")
  endif()
endwhile()
list(SORT named_files)

# The service worker keeps one version of the site: its cache is named after every file's
# content, and it checks that the page it keeps names this version's files.
set(contents "")
set(file_list "")
set(page_names "")
file(READ ${SITE}/index.html page)
foreach(file IN LISTS named_files unnamed_files)
  if(file STREQUAL "sw.js")
    continue()
  endif()
  file(SHA256 ${SITE}/${file} hash)
  string(APPEND contents "${file} ${hash}\n")
endforeach()
foreach(file IN LISTS named_files)
  string(APPEND file_list "  '${file}',\n")
  names(named "${page}" ${file})
  if(named)
    string(APPEND page_names "  '${file}',\n")
  endif()
endforeach()
string(SHA256 site_version "${contents}")
string(SUBSTRING ${site_version} 0 16 site_version)
configure_file(${SERVICE_WORKER} ${SITE}/sw.js @ONLY)
