/* Renders SVGs the way the game loads them (SDL_image, whose SVG reader is nanosvg) and
   writes each as PNG, so the check script can compare against a full renderer.
   With -s SCALE the picture is rasterised at SCALE times its native size, as the game does
   on a high-DPI window. */
#include <SDL.h>
#include <SDL_image.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static SDL_Surface *Load(const char *file, double scale)
{
    SDL_Surface *native = IMG_Load(file);
    if (!native || scale == 1.0) return native;
    int w = (int)(native->w * scale + 0.5), h = (int)(native->h * scale + 0.5);
    SDL_FreeSurface(native);
    SDL_RWops *rw = SDL_RWFromFile(file, "rb");
    if (!rw) return NULL;
    SDL_Surface *s = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    return s;
}

int main(int argc, char **argv)
{
    int first = 1;
    double scale = 1.0;
    if (argc > 2 && strcmp(argv[1], "-s") == 0) {
        scale = atof(argv[2]);
        first = 3;
    }
    if (argc - first < 2 || (argc - first) % 2 || scale <= 0) {
        fprintf(stderr, "usage: %s [-s SCALE] in.svg out.png [in.svg out.png ...]\n", argv[0]);
        return 2;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (IMG_Init(IMG_INIT_PNG) == 0) fprintf(stderr, "IMG_Init: %s\n", IMG_GetError());
    int failed = 0;
    for (int i = first; i + 1 < argc; i += 2) {
        SDL_Surface *s = Load(argv[i], scale);
        if (!s) {
            printf("FAIL %s: %s\n", argv[i], IMG_GetError());
            failed++;
            continue;
        }
        printf("OK %s %d %d\n", argv[i], s->w, s->h);
        if (IMG_SavePNG(s, argv[i + 1]) != 0) {
            printf("FAIL %s: cannot write %s\n", argv[i], argv[i + 1]);
            failed++;
        }
        SDL_FreeSurface(s);
    }
    IMG_Quit();
    return failed ? 1 : 0;
}
