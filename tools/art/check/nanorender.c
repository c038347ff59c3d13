/* Renders SVGs the way the game loads them (SDL_image, whose SVG reader is nanosvg)
   and writes each as PNG, so the check script can compare against a full renderer. */
#include <SDL.h>
#include <SDL_image.h>
#include <stdio.h>

int main(int argc, char **argv)
{
    if (argc < 3 || (argc - 1) % 2) {
        fprintf(stderr, "usage: %s in.svg out.png [in.svg out.png ...]\n", argv[0]);
        return 2;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (IMG_Init(IMG_INIT_PNG) == 0) fprintf(stderr, "IMG_Init: %s\n", IMG_GetError());
    int failed = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        SDL_Surface *s = IMG_Load(argv[i]);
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
