/*
 * Works out one opaque colour for the window to open in. ForGame names the backdrop and decides
 * whether a veil lies over it; Of draws the picture small, averages its pixels and blends the veil
 * on top.
 */
#include "app/OpeningColour.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Resources.h"
#include "platform/ui/WidgetKit.h"
#include "services/GDPRConsent.h"

namespace {
// Enough samples for an average; what a raster this small costs is parsing the SVG (5 ms).
constexpr int kSampleWidth = 64;
}  // namespace

Color OpeningColour::Of(const std::string& picture, std::optional<Color> veil) {
  Color average{0, 0, 0, 1};
  std::shared_ptr<Texture> texture = Resources::LoadTexture(picture);
  if (texture) {
    // Keeps the picture's proportions: 1920x1080 gives 64x36. A very flat picture still gets one
    // row.
    int height = std::max(1, int(std::lround(kSampleWidth * texture->NativeHeight() / texture->NativeWidth())));
    std::shared_ptr<Texture> small = texture->RasterAt(kSampleWidth, height);
    const Texture& sampled = small ? *small : *texture;
    double sum[3] = {}, weight = 0;
    // If no small raster came back, the full texture is sampled in strides, every tenth column at
    // 640 wide.
    int stepX = std::max(1, sampled.Width() / kSampleWidth), stepY = std::max(1, sampled.Height() / height);
    for (int y = 0; y < sampled.Height(); y += stepY)
      for (int x = 0; x < sampled.Width(); x += stepX) {
        Color32 p = sampled.GetPixel(x, y);
        sum[0] += p.r * p.a, sum[1] += p.g * p.a, sum[2] += p.b * p.a;
        // The 255 brings byte colours to the range 0 to 1. Transparent pixels weigh nothing.
        weight += 255.0 * p.a;
      }
    if (weight > 0) average = {float(sum[0] / weight), float(sum[1] / weight), float(sum[2] / weight), 1};
  }
  if (veil) {
    float a = veil->a;
    average = {average.r * (1 - a) + veil->r * a, average.g * (1 - a) + veil->g * a,
               average.b * (1 - a) + veil->b * a, 1};
  }
  return average;
}

Color OpeningColour::ForGame() {
  std::optional<Color> veil;
  if (!GDPRConsent::HandsOverAtOnce()) veil = ui::palette::kDim;
  return Of("UI/MenuBackground", veil);
}
