# Fails when the window or a mode decides by which mode is current: outside
# the mode registry no source names a mode's id (a mode naming its own id to
# its base class aside); what differs between modes is their rows' traits.
# Fails too when a mode includes a header of the window.
#
#   cmake -DUI_DIR=<dir> -P check_mode_branches.cmake
#   cmake -DUI_DIR=<dir> -DFILES=<file;...> -P check_mode_branches.cmake
if(NOT IS_DIRECTORY "${UI_DIR}")
  message(FATAL_ERROR "UI_DIR must be a directory")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/../support/treecheck.cmake)
tree_check_sources("${UI_DIR}")

set(faults "")
foreach(source IN LISTS FILES)
  file(RELATIVE_PATH relative "${UI_DIR}" "${source}")
  file(STRINGS "${source}" lines)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "^[ \t]*//")
      continue()
    endif()
    if(relative MATCHES "^modes/" AND line MATCHES "#[ \t]*include[ \t]*\"window/")
      list(APPEND faults "${relative}:${number}: a mode includes the window")
    endif()
    if(relative STREQUAL "window/moderegistry.cpp")
      continue()
    endif()
    string(REGEX REPLACE ": Mode\\(h(ost)?, ModeId::[A-Za-z]+\\)" "" stripped "${line}")
    if(stripped MATCHES "ModeId::[A-Za-z]")
      list(APPEND faults "${relative}:${number}: names a mode outside the registry")
    endif()
  endforeach()
endforeach()

tree_check_report("${faults}" "places decide by the mode or include the window" "sources outside the registry name no mode")
