# The browser edition's engine (web/engine) is downloaded by every player:
# the rules and the engine are built for size, and the replay is left out.
# The module's own options are in web/engine/CMakeLists.txt.
set(CMAKE_CXX_FLAGS_RELEASE "-Oz -DNDEBUG")
