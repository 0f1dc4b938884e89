# velora_add_test(<name> SOURCES <files...> [LIBS <targets...>])
# One Qt Test program per unit, run headless by CTest.
function(velora_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS} velora_lsan)
  if("velora_ui" IN_LIST ARG_LIBS)
    target_link_libraries(${name} PRIVATE velora_output_in_build)
  endif()
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=qt.qpa.*=false;ASAN_OPTIONS=detect_leaks=1"
    TIMEOUT 300)
endfunction()

# velora_test_tools_missing(<what is left out> <tool>...)
# Reports tools that a test needs and that are not here: a warning, and the
# test is left out; with VELORA_REQUIRE_TEST_TOOLS the configuration fails.
function(velora_test_tools_missing what)
  list(JOIN ARGN ", " tools)
  if(VELORA_REQUIRE_TEST_TOOLS)
    message(FATAL_ERROR "Missing ${tools}: ${what} cannot run (install them with scripts/deps.sh)")
  endif()
  message(WARNING "Missing ${tools}: ${what} is left out")
endfunction()

# velora_find_test_programs(<result var> <what> <program>...)
# Finds each program on PATH into VELORA_TOOL_<program>; sets <result var>
# TRUE when all are found, otherwise reports the missing ones.
function(velora_find_test_programs result what)
  set(missing "")
  foreach(prog IN LISTS ARGN)
    string(MAKE_C_IDENTIFIER "VELORA_TOOL_${prog}" var)
    find_program(${var} ${prog})
    if(NOT ${var})
      list(APPEND missing ${prog})
    endif()
  endforeach()
  if(missing)
    velora_test_tools_missing("${what}" ${missing})
    set(${result} FALSE PARENT_SCOPE)
  else()
    set(${result} TRUE PARENT_SCOPE)
  endif()
endfunction()
