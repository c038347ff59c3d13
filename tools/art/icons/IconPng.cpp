// Renders the game's icon picture as the square PNGs a desktop icon theme wants:
//   zestora_icon_png ICON.svg OUT_FOLDER SIZE...  ->  OUT_FOLDER/SIZExSIZE/apps/NAME.png
// Each size is rasterised from the SVG itself, so small icons stay sharp.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s ICON.svg OUT_FOLDER SIZE...\n", argv[0]);
    return 2;
  }
  const std::filesystem::path svg = argv[1];
  const std::filesystem::path out = argv[2];
  const std::string name = "org.zestora.Zestora.png";
  for (int i = 3; i < argc; ++i) {
    int size = std::atoi(argv[i]);
    if (size < 16 || size > 1024) {
      std::fprintf(stderr, "%s: size %s is not from 16 to 1024\n", argv[0], argv[i]);
      return 2;
    }
    SDL_RWops* rw = SDL_RWFromFile(svg.c_str(), "rb");
    SDL_Surface* icon = rw ? IMG_LoadSizedSVG_RW(rw, size, size) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!icon || icon->w != size || icon->h != size) {
      std::fprintf(stderr, "%s: cannot render %s at %d: %s\n", argv[0], svg.c_str(), size, IMG_GetError());
      return 1;
    }
    std::string dimension = std::to_string(size) + "x" + std::to_string(size);
    std::filesystem::path folder = out / dimension / "apps";
    std::filesystem::create_directories(folder);
    if (IMG_SavePNG(icon, (folder / name).c_str()) != 0) {
      std::fprintf(stderr, "%s: cannot write %s: %s\n", argv[0], (folder / name).c_str(), IMG_GetError());
      SDL_FreeSurface(icon);
      return 1;
    }
    SDL_FreeSurface(icon);
  }
  return 0;
}
