/*
 * Hands the address to SDL_OpenURL, where 0 means success, and logs SDL's error text otherwise.
 */
#include "app/backends/url_opener.hpp"

#include <SDL.h>

#include "platform/log.hpp"

namespace backends {

bool OpenUrlInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    platform::Log("cannot open address " + url + ": " + SDL_GetError());
    return false;
}

}  // namespace backends
