# The rules and `delovar-replay` built to WebAssembly with emscripten, to run
# under Node (scripts/build-wasm.sh). The engine leaves a click, a game over
# and a refused value by exceptions, which emscripten does not catch unless
# told to. The replay runs as a program: it reads and writes the real files
# (NODERAWFS) and ends with its exit code. One file holds the program and its
# WebAssembly, so that Node never has to fetch a second one.
if(DELOVAR_QT OR DELOVAR_TESTS OR DELOVAR_BENCH)
  message(FATAL_ERROR "The WebAssembly build holds the rules and delovar-replay only: "
                      "configure it with -DDELOVAR_QT=OFF -DDELOVAR_TESTS=OFF -DDELOVAR_BENCH=OFF")
endif()
add_compile_options(-fexceptions)
add_link_options(-fexceptions -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1 -sSINGLE_FILE=1)
