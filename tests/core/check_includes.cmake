# Fails when a source of the core includes anything but QtCore, the standard
# library and the core's own headers: no QtGui, QtWidgets, QtSvg or
# QtPrintSupport header, nothing of the window.
#
#   cmake -DQTCORE_DIR=<QtCore include dir> -DCORE_DIR=<dir> -P check_includes.cmake
#   cmake -DQTCORE_DIR=<QtCore include dir> -DCORE_DIR=<dir> -DFILES=<file;...> -P check_includes.cmake
#
# A Qt header is allowed only when QtCore has it; a quoted include only when
# the core folder has it. Without FILES every .h and .cpp of CORE_DIR is read.
if(NOT IS_DIRECTORY "${QTCORE_DIR}" OR NOT IS_DIRECTORY "${CORE_DIR}")
  message(FATAL_ERROR "QTCORE_DIR and CORE_DIR must be directories")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/../support/treecheck.cmake)
tree_check_sources("${CORE_DIR}")

set(faults "")
foreach(source IN LISTS FILES)
  file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS lines)
    if(line MATCHES "#[ \t]*include[ \t]*<([^>]+)>")
      set(header "${CMAKE_MATCH_1}")
      if(header MATCHES "^Qt[A-Za-z]+/")
        if(NOT header MATCHES "^QtCore/")
          list(APPEND faults "${source}: <${header}> is not QtCore")
        endif()
      elseif(header MATCHES "^Q[A-Za-z]" OR header MATCHES "^q[a-z0-9_]*\\.h$")
        if(NOT EXISTS "${QTCORE_DIR}/${header}")
          list(APPEND faults "${source}: <${header}> is not a QtCore header")
        endif()
      endif()
    elseif(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
      set(header "${CMAKE_MATCH_1}")
      if(header MATCHES "(^|/)(ui|window|controls|modes|about)/" OR header MATCHES "\\.\\." OR
         NOT EXISTS "${CORE_DIR}/${header}")
        list(APPEND faults "${source}: \"${header}\" is not a header of the core")
      endif()
    else()
      list(APPEND faults "${source}: unreadable include: ${line}")
    endif()
  endforeach()
endforeach()

tree_check_report("${faults}" "forbidden includes in the core" "core sources include QtCore and the core only")
