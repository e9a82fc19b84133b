/*
 * Asks the SDL library loaded at run time, not the headers compiled against.
 */
#include "app/backends/sdl_version.hpp"

#include <SDL.h>

namespace backends {

std::string SdlVersions() {
    SDL_version v;
    SDL_GetVersion(&v);
    return "SDL " + std::to_string(v.major) + "." + std::to_string(v.minor) + "." +
           std::to_string(v.patch);
}

}  // namespace backends
