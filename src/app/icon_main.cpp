// Draws an SVG picture into a square PNG of a given size, for the icons the desktop entry and the
// browser's app manifest point at: tinytill_icon IN.svg SIZE OUT.png
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: tinytill_icon IN.svg SIZE OUT.png\n");
        return 2;
    }
    const int size = std::atoi(argv[2]);
    if (size < 16 || size > 4096) {
        std::fprintf(stderr, "size must be 16 to 4096\n");
        return 2;
    }
    SDL_RWops* in = SDL_RWFromFile(argv[1], "rb");
    SDL_Surface* picture = in ? IMG_LoadSizedSVG_RW(in, size, size) : nullptr;
    if (in) SDL_RWclose(in);
    if (!picture || IMG_SavePNG(picture, argv[3]) != 0) {
        std::fprintf(stderr, "cannot draw %s: %s\n", argv[1], SDL_GetError());
        return 1;
    }
    SDL_FreeSurface(picture);
    return 0;
}
