#pragma once
// Fakes for UI tests: a canvas that records every call, a text rasterizer that counts renders,
// an image codec that reads "W H" text files as pictures, and a fixture scene with the input
// and draw systems installed and a finger on its screen.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Canvas.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/ui/UIDrawSystem.h"
#include "platform/ui/UIInputSystem.h"
#include "platform/ui/UIWidget.h"
#include "support/TestFinger.h"

namespace uitest {

struct DrawCall {
  enum class Kind { Texture, Fill };
  Kind kind;
  std::string texture;  // name of the texture drawn
  Affine2D transform;
  Rect rect;
  Rect uv;
  Color tint;
  int clipDepth;         // clip windows pushed around this call
  Rect clip;             // innermost clip window (when clipDepth > 0)
  Rect WorldRect() const { return TransformBounds(transform, rect); }
};

class RecordingCanvas : public Canvas {
 public:
  std::vector<DrawCall> calls;
  std::vector<Rect> clipStack;
  int clears = 0;
  Color clearColor;

  void Clear(Color c) override {
    ++clears;
    clearColor = c;
    calls.clear();
  }
  void DrawTexture(const Texture& t, const Affine2D& m, Rect r, Rect uv, Color tint) override {
    calls.push_back({DrawCall::Kind::Texture, t.Name(), m, r, uv, tint, int(clipStack.size()), Clip()});
  }
  void FillRect(const Affine2D& m, Rect r, Color c) override {
    calls.push_back({DrawCall::Kind::Fill, "", m, r, {}, c, int(clipStack.size()), Clip()});
  }
  void PushClip(Rect r) override { clipStack.push_back(r); }
  void PopClip() override {
    ASSERT_FALSE(clipStack.empty()) << "PopClip without PushClip";
    clipStack.pop_back();
  }
  int PixelWidth() const override { return Screen::Width(); }
  int PixelHeight() const override { return Screen::Height(); }
  std::vector<std::string> TextureNames() const {
    std::vector<std::string> out;
    for (auto& c : calls) out.push_back(c.texture);
    return out;
  }

 private:
  Rect Clip() const { return clipStack.empty() ? Rect{} : clipStack.back(); }
};

class CountingRasterizer : public TextRasterizer {
 public:
  int* renders;
  explicit CountingRasterizer(int* counter) : renders(counter) {}
  std::shared_ptr<Texture> Render(const std::string& text, int pixelHeight, int wrapWidthPixels, bool) override {
    ++*renders;
    int w = int(text.size()) * pixelHeight / 2;
    if (wrapWidthPixels > 0 && w > wrapWidthPixels) w = wrapWidthPixels;
    auto t = Texture::Create(w, pixelHeight);
    t->SetName("text:" + text);
    return t;
  }
};

// Reads pictures written by WritePicture: the file holds "width height".
class TextImageCodec : public ImageCodec {
 public:
  std::shared_ptr<Texture> Decode(const std::string& file) override {
    std::ifstream in(file);
    int w = 0, h = 0;
    if (!(in >> w >> h) || w <= 0 || h <= 0) return nullptr;
    return Texture::Create(w, h);
  }
  bool EncodePng(const Texture&, std::vector<uint8_t>&) override { return false; }
};

inline std::shared_ptr<Texture> NamedTexture(const std::string& name, int w = 8, int h = 8) {
  auto t = Texture::Create(w, h);
  t->SetName(name);
  return t;
}

// A scene with the UI systems, a recording canvas, fake pictures and text, at 1280×720.
class UIFixture : public ::testing::Test {
 protected:
  static constexpr double kStep = 1.0 / 60.0;

  void SetUp() override {
    // Named by the test and the process: the same test may run at once in another build.
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string folder = "zestora-ui-" + std::string(test->test_suite_name()) + "." + test->name() + "-" +
                         std::to_string(::getpid());
    std::replace(folder.begin(), folder.end(), '/', '_');
    assets = std::filesystem::temp_directory_path() / folder;
    std::filesystem::remove_all(assets);
    std::filesystem::create_directories(assets / "UI");
    Resources::SetAssetRoot(assets.string());
    ImageCodec::SetCurrent(std::make_unique<TextImageCodec>());
    TextRasterizer::SetCurrent(std::make_unique<CountingRasterizer>(&textRenders));
    auto input = std::make_unique<UIInputSystem>();
    inputSystem = input.get();
    scene.AddSystem(std::move(input));
    auto draw = std::make_unique<UIDrawSystem>(&canvas);
    drawSystem = draw.get();
    scene.AddSystem(std::move(draw));
  }
  void TearDown() override { std::filesystem::remove_all(assets); }

  void WritePicture(const std::string& path, int w, int h) {
    std::filesystem::create_directories((assets / path).parent_path());
    std::ofstream(assets / (path + ".png")) << w << ' ' << h;
  }

  Scene scene;
  TestFinger finger{[this]() -> Scene& { return scene; }};
  RecordingCanvas canvas;
  UIInputSystem* inputSystem = nullptr;
  UIDrawSystem* drawSystem = nullptr;
  int textRenders = 0;
  std::filesystem::path assets;
};

}  // namespace uitest
