# Fails when a folder of the views includes a folder above it: the controls
# know no mode and no window, the modes know no window, and so on down the
# table of LAYERS.
#
#   cmake -DUI_DIR=<dir> -DCORE_DIR=<dir> -DLAYERS=<rules> -P check_layers.cmake
#   cmake ... -DFILES=<file;...> -P check_layers.cmake
#
# LAYERS holds one rule a folder, "folder:below1,below2" (a folder may
# always include its own headers and the core's). A quoted include names a
# folder of UI_DIR ("controls/label.h"), a header of the file's own folder
# or a header of the core; anything else, and a folder without a rule, fails.
# An angled include that names a folder of UI_DIR is held to the same rule.
cmake_policy(SET CMP0057 NEW)
if(NOT IS_DIRECTORY "${UI_DIR}" OR NOT IS_DIRECTORY "${CORE_DIR}" OR NOT LAYERS)
  message(FATAL_ERROR "UI_DIR, CORE_DIR and LAYERS must be given")
endif()
string(REPLACE "|" ";" LAYERS "${LAYERS}")
set(folders "")
foreach(rule IN LISTS LAYERS)
  if(NOT rule MATCHES "^([a-z]+):([a-z,]*)$")
    message(FATAL_ERROR "bad layer rule: ${rule}")
  endif()
  list(APPEND folders ${CMAKE_MATCH_1})
  string(REPLACE "," ";" below "${CMAKE_MATCH_2}")
  set(allowed_${CMAKE_MATCH_1} ${CMAKE_MATCH_1} ${below})
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/../support/treecheck.cmake)
tree_check_sources("${UI_DIR}")

set(faults "")
foreach(source IN LISTS FILES)
  file(RELATIVE_PATH rel "${UI_DIR}" "${source}")
  if(NOT rel MATCHES "^([a-z]+)/[^/]+$")
    list(APPEND faults "${source}: not in a folder of the views")
    continue()
  endif()
  set(own ${CMAKE_MATCH_1})
  if(NOT own IN_LIST folders)
    list(APPEND faults "${source}: the folder ${own} has no layer")
    continue()
  endif()
  get_filename_component(dir "${source}" DIRECTORY)
  file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(line IN LISTS lines)
    if(line MATCHES "#[ \t]*include[ \t]*<([^>]+)>")
      # The include root is UI_DIR, so <window/x.h> reaches the window as well.
      set(header "${CMAKE_MATCH_1}")
      if(NOT header MATCHES "\\.\\." AND NOT (header MATCHES "^([a-z]+)/[^/]+$" AND EXISTS "${UI_DIR}/${header}"))
        continue()
      endif()
    elseif(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
      set(header "${CMAKE_MATCH_1}")
    else()
      list(APPEND faults "${source}: unreadable include: ${line}")
      continue()
    endif()
    if(header MATCHES "\\.\\.")
      list(APPEND faults "${source}: \"${header}\" climbs out of its folder")
    elseif(header MATCHES "^([a-z]+)/[^/]+$")
      set(target ${CMAKE_MATCH_1})
      if(NOT EXISTS "${UI_DIR}/${header}")
        list(APPEND faults "${source}: \"${header}\" is no header of the views")
      elseif(NOT target IN_LIST allowed_${own})
        list(APPEND faults "${source}: ${own} may not include ${target} (\"${header}\")")
      endif()
    elseif(NOT EXISTS "${dir}/${header}" AND NOT EXISTS "${CORE_DIR}/${header}")
      list(APPEND faults "${source}: \"${header}\" is neither its folder's nor the core's")
    endif()
  endforeach()
endforeach()

tree_check_report("${faults}" "includes against the layers of the views" "sources of the views keep their layers")
