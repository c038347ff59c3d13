// A picture that leaves the screen loses its renderer copy (the larger part of the game's
// memory with the software renderer); shown again it is uploaded afresh, a picture file made
// again from its source, and the frame is the same as before. Both ways the game draws: every
// frame whole, and unchanged frames skipped with only the changed part redrawn.
#include <gtest/gtest.h>

#include <cstring>

#include "HeadlessPlatform.h"
#include "platform/engine/Scene.h"
#include "platform/ui/FrameSignature.h"
#include "platform/ui/UIDrawSystem.h"
#include "platform/ui/UITexture.h"

TEST(UnshownCopies, GoWithTheScreenAndComeBackTheSame) {
  for (bool skipping : {false, true}) {
    SCOPED_TRACE(skipping ? "unchanged frames skipped" : "every frame whole");
    HeadlessPlatform h(320, 180);
    ASSERT_TRUE(h.ok);
    SdlTextureCache& cache = h.Canvas().Textures();
    Scene scene;
    AddDrawSystem(scene, h, skipping);

    auto* back = scene.CreateObject("Back")->AddComponent<UITexture>();
    back->mainTexture = SolidTexture(64, 36, {0, 0, 200, 255});
    back->width = 1280;
    back->height = 720;
    int made = 0;  // a picture file: its pixels come from its source, let go after upload
    auto* card = scene.CreateObject("Card")->AddComponent<UITexture>();
    card->mainTexture = Texture::CreateDeferred(40, 20, TextureFormat::RGBA32,
                                                [&made](uint8_t* pixels, int w, int h, TextureFormat) {
                                                  ++made;
                                                  for (int i = 0; i < w * h; ++i)
                                                    std::memcpy(pixels + i * 4, "\xff\x80\x00\xff", 4);
                                                  return true;
                                                });
    card->width = 400;
    card->height = 200;
    scene.RunFrames(2);
    ASSERT_EQ(cache.LiveCopies(), 2);
    auto before = GrabFrame(h.Canvas());
    int uploads = cache.Uploads();

    card->gameObject()->SetActive(false);
    scene.RunFrames(2);
    EXPECT_EQ(cache.LiveCopies(), 1) << "the hidden card kept its copy";
    EXPECT_EQ(cache.ReleasedCopies(), 1);
    EXPECT_EQ(cache.Uploads(), uploads) << "the picture still shown was uploaded again";

    // Shown again, it is made with the frame's other new pictures before drawing, not alone
    // in the middle of the draw.
    FrameSignature signature;
    signature.Begin(320, 180);
    signature.DrawTexture(*card->mainTexture, Affine2D{}, {0, 0, 1, 1}, {0, 0, 1, 1}, {1, 1, 1, 1});
    EXPECT_EQ(signature.Undecoded().size(), 1u) << "a freed copy passed for an uploaded one";

    card->gameObject()->SetActive(true);
    scene.RunFrames(2);
    EXPECT_EQ(cache.LiveCopies(), 2);
    EXPECT_EQ(made, 2) << "the card's picture is made again from its file";
    auto after = GrabFrame(h.Canvas());
    EXPECT_EQ(0, std::memcmp(before->Data(), after->Data(), before->Stride() * size_t(before->Height())));
  }
}
