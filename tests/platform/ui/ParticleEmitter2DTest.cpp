/*
 * Runs particle emitters in a scene and judges them by their live count and by the draw calls the
 * canvas records. Frames last a sixtieth of a second, so the shared half-second lifetime is 30
 * frames, and the frame counts in the tests are chosen around that.
 */
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "platform/ui/ParticleEmitter2D.h"

namespace {
using uitest::UIFixture;

class ParticleEmitter2DTest : public UIFixture {
 protected:
  ParticleEmitter2D* Emitter(const std::string& name = "shine") {
    auto* e = scene.CreateObject(name)->AddComponent<ParticleEmitter2D>();
    e->rate = 30;
    e->lifetime = 0.5f;
    return e;
  }
};

TEST_F(ParticleEmitter2DTest, EmitsWhileOnAndParticlesLiveOutTheirLifetime) {
  auto* e = Emitter();
  scene.RunFrames(30);
  EXPECT_EQ(e->LiveParticles(), 0);
  e->emit = true;
  scene.RunFrames(60);
  // 30 a second living half a second: about 15 alive at any time.
  EXPECT_GE(e->LiveParticles(), 14);
  // One either way allows for a particle born or dying right at the frame's edge.
  EXPECT_LE(e->LiveParticles(), 16);
  e->emit = false;
  // A quarter second is half a lifetime, so the youngest are still flying; 16 frames more make 31,
  // just past the last one's end.
  scene.RunFrames(15);
  EXPECT_GT(e->LiveParticles(), 0) << "emitted particles keep flying";
  scene.RunFrames(16);
  EXPECT_EQ(e->LiveParticles(), 0);
  scene.Tick(kStep);
  EXPECT_TRUE(canvas.calls.empty());
}

TEST_F(ParticleEmitter2DTest, ParticlesFlyShrinkAndFade) {
  auto* e = Emitter();
  e->startSize = 20;
  e->endSize = 0;
  e->startColor = {1, 1, 0, 1};
  e->endColor = {1, 1, 0, 0};
  e->spread = 0;  // straight up
  e->Emit(1);
  scene.RunFrames(15);  // half its life
  // One particle drawn over 15 frames leaves one call, so the canvas holds the latest frame only.
  ASSERT_EQ(canvas.calls.size(), 1u);
  const auto& c = canvas.calls[0];
  EXPECT_NEAR(c.rect.width, 10, 1e-3);
  EXPECT_NEAR(c.tint.a, 0.5f, 1e-3);
  EXPECT_NEAR(c.transform.tx, 0, 1e-3);
  EXPECT_GT(c.transform.ty, 22) << "at 90-150 units a second for a quarter second";
  EXPECT_LT(c.transform.ty, 38);
}

TEST_F(ParticleEmitter2DTest, SameSeedSameBurst) {
  auto* a = Emitter("a");
  auto* b = Emitter("b");
  a->Emit(5);
  b->Emit(5);
  scene.RunFrames(10);
  // Five calls for each emitter, the first emitter's before the second's, so call i pairs with
  // call i + 5.
  ASSERT_EQ(canvas.calls.size(), 10u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(canvas.calls[i].transform.tx, canvas.calls[i + 5].transform.tx);
    EXPECT_EQ(canvas.calls[i].transform.ty, canvas.calls[i + 5].transform.ty);
  }
}

TEST_F(ParticleEmitter2DTest, RunawayRateIsCappedWithOneWarning) {
  auto* e = Emitter();
  // This asks for about 166,667 particles a frame. Frames after the limit is reached must not log
  // the warning again.
  e->rate = 1e7f;
  e->emit = true;
  scene.RunFrames(3);
  EXPECT_EQ(e->LiveParticles(), ParticleEmitter2D::kMaxParticles);
  EXPECT_EQ(Log::Count("no more are emitted", LogLevel::Warning), 1);
}

}  // namespace
