# What the tree tests of the sources share (tests/core/check_includes.cmake,
# tests/ui/check_layers.cmake, tests/ui/check_mode_branches.cmake): the
# sources they read, and how they report what they found.

# FILES, when not given, becomes every .h and .cpp below `dir`; none is an error.
macro(tree_check_sources dir)
  if(NOT FILES)
    file(GLOB_RECURSE FILES "${dir}/*.h" "${dir}/*.cpp")
  endif()
  if(NOT FILES)
    message(FATAL_ERROR "no sources in ${dir}")
  endif()
endmacro()

# Each fault on a line of its own, then a failure that counts them as
# `what`; without faults, `ok` after the number of sources read.
function(tree_check_report faults what ok)
  if(faults)
    foreach(fault IN LISTS faults)
      message(NOTICE "${fault}")
    endforeach()
    list(LENGTH faults count)
    message(FATAL_ERROR "${count} ${what}")
  endif()
  list(LENGTH FILES count)
  message(STATUS "${count} ${ok}")
endfunction()
