# Settings of the browser build, which must run under emscripten's toolchain.
if(NOT EMSCRIPTEN)
  message(FATAL_ERROR "GYRO_WEB needs emscripten's toolchain: emcmake cmake -DGYRO_WEB=ON ...")
endif()
set(GYRO_WINDOW OFF CACHE BOOL "" FORCE)
set(GYRO_BENCHMARKS OFF CACHE BOOL "" FORCE)
# Programs run under Node (the font embedder, the replay tool) see the real file system.
# One file, the module inside: this emscripten would fetch() a separate module, which Node
# offers today but cannot do for a file name.
set(GYRO_WEB_NODE_LINK_OPTIONS -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1 -sSINGLE_FILE=1)
# The program ends its runs and stops its loops with exceptions.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# emcmake runs Node with --experimental-wasm-threads, which today's Node refuses; the
# programs here have no threads.
list(GET CMAKE_CROSSCOMPILING_EMULATOR 0 GYRO_NODE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${GYRO_NODE})
# The unit suites of the layers the page uses, run under Node (the web step of ./setup.sh test);
# the page alone needs none of them.
option(GYRO_WEB_TESTS "Build the unit suites as WebAssembly too" OFF)
set(GYRO_TESTS ${GYRO_WEB_TESTS} CACHE BOOL "" FORCE)
if(GYRO_TESTS)
  include(${CMAKE_CURRENT_LIST_DIR}/web_tests.cmake)
endif()
