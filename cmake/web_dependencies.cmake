# What the browser build links with, prepared by scripts/web_build.sh: Box2D built from Debian's
# source package with emscripten, and a copy of Debian's header-only JSON library.
set(TINYTILL_WEB_DEPS "" CACHE PATH "Folder with the browser build's Box2D and JSON header")
if(NOT TINYTILL_WEB_DEPS)
  message(FATAL_ERROR "Set TINYTILL_WEB_DEPS (scripts/web_build.sh does)")
endif()

find_package(box2d REQUIRED PATHS "${TINYTILL_WEB_DEPS}" NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE "${TINYTILL_WEB_DEPS}/include")

# Emscripten's clang has the coroutine header only under experimental/ and says so each time.
add_compile_options(-Wno-deprecated-experimental-coroutine)

# The save file reader reports a damaged file by an exception it catches itself; emscripten
# only catches exceptions when asked to (otherwise a throw ends the page's program).
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
