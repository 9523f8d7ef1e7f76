# The browser edition's engine (web/engine) is downloaded by every player:
# the rules and the engine are built for size, across the whole program
# (link-time optimisation takes some 40 KB off the compressed .wasm), and the
# replay is left out. The module's own options are in web/engine/CMakeLists.txt.
set(CMAKE_CXX_FLAGS_RELEASE "-Oz -DNDEBUG")
add_compile_options(-flto)
add_link_options(-flto)
