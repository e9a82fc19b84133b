/* Usage: cc scripts/preview_art.c -o /tmp/preview_art $(pkg-config --cflags --libs SDL2_image) && /tmp/preview_art SHEET.png CELL_PX a.svg b.svg ... */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <stdio.h>
#include <stdlib.h>

/* Rasterises each SVG the way the game does (nanosvg inside SDL2_image) and
   lays them out on a checkered contact sheet, each fitted into a square cell. */

static SDL_Surface *load_fitted(const char *path, int cell)
{
    /* This first load serves only to learn the picture's own proportions; the pixels that are kept
       come from the second one. */
    SDL_Surface *natural = IMG_Load(path);
    if (!natural) {
        fprintf(stderr, "cannot load %s: %s\n", path, IMG_GetError());
        return NULL;
    }
    int w = natural->w, h = natural->h;
    SDL_FreeSurface(natural);
    /* The longer side fills the cell and the other follows in proportion, rounded: 200x100 in a
       cell of 64 becomes 64x32. */
    int tw = cell, th = cell;
    if (w >= h)
        th = (int)((double)cell * h / w + 0.5);
    else
        tw = (int)((double)cell * w / h + 0.5);
    SDL_RWops *rw = SDL_RWFromFile(path, "rb");
    SDL_Surface *sized = rw ? IMG_LoadSizedSVG_RW(rw, tw, th) : NULL;
    /* The sized loader leaves the stream open, so it is closed here whether or not the picture
       loaded. */
    if (rw)
        SDL_RWclose(rw);
    return sized;
}

static void fill_checker(SDL_Surface *sheet)
{
    for (int y = 0; y < sheet->h; y += 16)
        for (int x = 0; x < sheet->w; x += 16) {
            SDL_Rect r = {x, y, 16, 16};
            /* Neighbouring squares differ by one in this sum, so its lowest bit alternates the
               shades both across and down. */
            int dark = ((x / 16) + (y / 16)) & 1;
            SDL_FillRect(sheet, &r, SDL_MapRGB(sheet->format, dark ? 200 : 232, dark ? 200 : 232, dark ? 210 : 240));
        }
}

int main(int argc, char **argv)
{
    if (argc < 4) {
        fprintf(stderr, "usage: %s SHEET.png CELL_PX file.svg...\n", argv[0]);
        return 2;
    }
    int cell = atoi(argv[2]);
    int count = argc - 3;
    int cols = count < 8 ? count : 8;
    /* Rounds up so that a part-filled last row still gets its space: 9 files make 8 columns and 2
       rows. */
    int rows = (count + cols - 1) / cols;
    int pad = 6;
    SDL_Surface *sheet = SDL_CreateRGBSurfaceWithFormat(0, cols * (cell + pad) + pad, rows * (cell + pad) + pad, 32,
                                                        SDL_PIXELFORMAT_RGBA32);
    fill_checker(sheet);
    int failures = 0;
    for (int i = 0; i < count; ++i) {
        SDL_Surface *img = load_fitted(argv[i + 3], cell);
        if (!img) {
            /* A file that fails leaves its cell empty and the others keep their places; the sheet
               is still saved, but the exit code becomes 1. */
            ++failures;
            continue;
        }
        /* The halved remainder centres the picture: at i = 0, 64x32 in a cell of 64 lands at x 6,
           y 6 + 16 = 22. */
        SDL_Rect dst = {pad + (i % cols) * (cell + pad) + (cell - img->w) / 2,
                        pad + (i / cols) * (cell + pad) + (cell - img->h) / 2, img->w, img->h};
        SDL_SetSurfaceBlendMode(img, SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(img, NULL, sheet, &dst);
        SDL_FreeSurface(img);
    }
    if (IMG_SavePNG(sheet, argv[1]) != 0) {
        fprintf(stderr, "cannot save %s: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    SDL_FreeSurface(sheet);
    return failures ? 1 : 0;
}
