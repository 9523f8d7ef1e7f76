# The rules built to WebAssembly with emscripten: `delovar-replay`, to run
# under Node (scripts/build-wasm.sh), and the browser edition's engine
# (scripts/build-web-engine.sh, cmake/WebEngine.cmake). The engine leaves a
# click, a game over and a refused value by exceptions, which emscripten does
# not catch unless told to.
if(DELOVAR_QT OR DELOVAR_TESTS OR DELOVAR_BENCH)
  message(FATAL_ERROR "The WebAssembly build holds the rules and delovar-replay only: "
                      "configure it with -DDELOVAR_QT=OFF -DDELOVAR_TESTS=OFF -DDELOVAR_BENCH=OFF")
endif()
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
option(DELOVAR_WEB_ENGINE "Build the browser edition's engine (web/engine)" OFF)
if(DELOVAR_WEB_ENGINE)
  include(cmake/WebEngine.cmake)
endif()
