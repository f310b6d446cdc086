# korva_add_test(NAME name SOURCES ... [LIBS ...] [DATABASE] [GUI])
#   DATABASE: the test builds its own database from the template that
#             scripts/test prepares (see tests/support/testdatabase.h).
#   GUI:      the test shows widgets; it runs on the offscreen platform.
function(korva_add_test)
  cmake_parse_arguments(T "DATABASE;GUI" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE Qt6::Test ${T_LIBS})
  # The test library writes this folder into every test's main() by default;
  # as an absolute path it made each fresh clone miss the compiler cache for
  # every test. No test looks for data files through it.
  set_target_properties(${T_NAME} PROPERTIES QT_TESTCASE_BUILDDIR ".")
  if(T_DATABASE)
    target_link_libraries(${T_NAME} PRIVATE korva_testsupport)
  endif()
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  # A cache folder of its own: slips and other files are written there under
  # names taken from the data, and tests running side by side share fixtures.
  set(env "QT_QPA_PLATFORM=offscreen" "LC_ALL=C.UTF-8"
          "XDG_CACHE_HOME=${CMAKE_CURRENT_BINARY_DIR}/${T_NAME}-cache")
  # Instrumented code runs several times slower; the limit only catches hangs.
  set(timeout 300)
  if(KORVA_SANITIZE)
    set(timeout 900)
  endif()
  set_tests_properties(${T_NAME} PROPERTIES ENVIRONMENT "${env}" TIMEOUT ${timeout})
  if(T_DATABASE)
    set_tests_properties(${T_NAME} PROPERTIES LABELS database)
  endif()
endfunction()
