# The unit suites as WebAssembly, run under Node: GoogleTest compiled from Debian's sources
# (googletest) with the same toolchain, and each suite run whole as one CTest test, since a
# Node start per case would cost more than the cases.
set(GYRO_GOOGLETEST_DIR /usr/src/googletest CACHE PATH "GoogleTest's sources (Debian's googletest)")
if(NOT EXISTS ${GYRO_GOOGLETEST_DIR}/CMakeLists.txt)
  message(FATAL_ERROR "GoogleTest's sources not found in ${GYRO_GOOGLETEST_DIR}: install the "
                      "package googletest or set GYRO_GOOGLETEST_DIR")
endif()
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${GYRO_GOOGLETEST_DIR} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

# Cases left out under Node, by GoogleTest name pattern, each with why; everything else of the
# suite runs.
set(GYRO_WEB_EXCLUDED_hypmath
    # The second type of the typed suites is the 80-bit build's long double; a browser has
    # none (WebAssembly's long double is a software quadruple whose functions compute in
    # double), and the 80-bit program stays desktop-only.
    "*/1.*")
set(GYRO_WEB_EXCLUDED_files
    # Its reasons are the C library's texts for a failed read, which are musl's in a browser
    # ("I/O error") and glibc's on the desktop ("Input/output error").
    "LoadDrawingTest.AFileThatCannotBeLoadedIsReportedAfterAKey"
    # Node's file system makes no pipes: mkfifo leaves a plain empty file.
    "LoadDrawingTest.APipeOrADeviceIsNotARegularFile")

# gyro_web_suite(TARGET LAYER): TARGET links for Node, its sources compile at -O1 (the suites
# check results, not speed, and -O1 halves their compile and link time), and the suite runs
# as the test LAYER under Node, in the real file system and with Node's environment.
function(gyro_web_suite target layer)
  target_compile_options(${target} PRIVATE -O1)
  # GoogleTest's header, parsed once for all suites instead of once per file: 40% of a test
  # file's compile time. The first suite makes it (17 MB); the others take the same flags.
  get_property(first GLOBAL PROPERTY GYRO_WEB_FIRST_SUITE)
  if(first)
    target_precompile_headers(${target} REUSE_FROM ${first})
  else()
    target_precompile_headers(${target} PRIVATE <gtest/gtest.h>)
    set_property(GLOBAL PROPERTY GYRO_WEB_FIRST_SUITE ${target})
  endif()
  target_link_options(${target} PRIVATE ${GYRO_WEB_NODE_LINK_OPTIONS} -O1
                      --pre-js ${PROJECT_SOURCE_DIR}/tests/web/node_environment.js)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
               ${PROJECT_SOURCE_DIR}/tests/web/node_environment.js)
  string(REGEX REPLACE "^(r6|x87)\\." "" name ${layer})
  set(filter "*")
  if(GYRO_WEB_EXCLUDED_${name})
    list(JOIN GYRO_WEB_EXCLUDED_${name} ":" excluded)
    set(filter "*-${excluded}")
  endif()
  add_test(NAME ${layer} COMMAND ${GYRO_NODE} $<TARGET_FILE:${target}> --gtest_filter=${filter})
  set_tests_properties(${layer} PROPERTIES LABELS web-unit
                       ENVIRONMENT "GYRO_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()
