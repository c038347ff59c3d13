/*
 * Tests four small components in bare scenes: a tool that glides home when released, a timed
 * particle burst with a sound, and two that give a renderer its own copy of a material in a chosen
 * render queue. Scene time moves only through Tick, RunFrames and RunFor, so delayed calls and
 * per-frame motion can be checked at known moments. Ownership of the material copies is watched
 * through weak pointers, which expire only when the component and the renderer have both let go.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "building/EmitShineParticles.h"
#include "building/SetRenderQueue.h"
#include "building/SetRenderQueueParticles.h"
#include "building/ToolController.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/ui/ParticleEmitter2D.h"
#include "platform/ui/Renderer.h"

namespace {
constexpr double kStep = 1.0 / 60;

TEST(ToolControllerTest, ReleasedToolGlidesHomeByEightPercentAFrameAndRightsItself) {
  Scene scene;
  GameObject* tool = scene.CreateObject("Tool");
  tool->localPosition = {50, 20, 3};
  auto* controller = tool->AddComponent<ToolController>();
  // With this flag the component takes the tool's own position as home, but only after a delay, so
  // startPos is still zero after the first frame.
  controller->initial_pos_flag = true;
  scene.Tick(kStep);
  EXPECT_EQ(controller->startPos, (Vector3{})) << "home is taken only a second later";
  scene.RunFor(1);
  EXPECT_EQ(controller->startPos, (Vector3{50, 20, 3}));

  // Moves the tool 100 units from home and also changes z and the rotation, so that the release
  // shows which of them are corrected.
  tool->localPosition = {150, 20, 9};
  tool->localRotation = Quaternion::FromEulerZ(30);
  // OnPress(true) has not been called yet: a new controller counts as held until the first
  // release.
  scene.RunFrames(5);
  EXPECT_EQ(tool->localPosition.x, 150) << "a held tool does not move";
  controller->OnPress(false);
  scene.Tick(kStep);
  // One frame covers 8 percent of the 100 units, which leaves 92.
  EXPECT_NEAR(tool->localPosition.x - 50, 92, 1e-3);
  EXPECT_EQ(tool->localPosition.z, 9) << "z is not moved";
  EXPECT_EQ(tool->localRotation, Quaternion::Identity());
  scene.RunFrames(99);
  // With the frame above this makes 100 frames, and 100 * 0.92^100 is about 0.024. The glide
  // shrinks the distance by a factor and does not land exactly, hence the tolerances.
  EXPECT_NEAR(tool->localPosition.x - 50, 100 * std::pow(0.92, 100), 1e-3);
  EXPECT_LT(tool->localPosition.x - 50, 0.03);
  controller->OnPress(true);
  float x = tool->localPosition.x;
  scene.RunFrames(3);
  EXPECT_EQ(tool->localPosition.x, x);
}

TEST(ToolControllerTest, WithoutTheFlagItGlidesToTheStartTheSceneSet) {
  Scene scene;
  GameObject* tool = scene.CreateObject("Tool");
  tool->localPosition = {100, 0, 0};
  auto* controller = tool->AddComponent<ToolController>();
  // Without initial_pos_flag this value is kept and not replaced by the tool's own position.
  controller->startPos = {0, 40, 0};
  controller->isPress = false;
  scene.RunFrames(200);
  EXPECT_NEAR(tool->localPosition.x, 0, 0.01);
  EXPECT_NEAR(tool->localPosition.y, 40, 0.01);

  // The tool is held while the two seconds run; if released, it would drift toward the old home
  // and the wrong place would be recorded.
  controller->OnPress(true);
  tool->localPosition = {-30, 10, 0};
  controller->SeeToolInitialPosition();  // home becomes here, two seconds later
  scene.RunFor(1.9);
  EXPECT_NEAR(controller->startPos.y, 40, 0.01);
  scene.RunFor(0.1);
  EXPECT_EQ(controller->startPos, (Vector3{-30, 10, 0}));
}

TEST(EmitShineParticlesTest, OneSecondBurstWithItsSoundAndTheInstanceFoundBeforeStart) {
  Scene scene;
  GameObject* shine = scene.CreateObject("Shine");
  auto* emitter = shine->AddComponent<ParticleEmitter2D>();
  auto* source = shine->AddComponent<AudioSource>();
  source->clip = std::make_shared<AudioClip>();
  source->clip->name = "Shine";
  source->clip->length = 0.5;
  auto* effect = shine->AddComponent<EmitShineParticles>();
  // No frame has run yet, so Instance() cannot rely on the component having registered itself at
  // start.
  EXPECT_EQ(EmitShineParticles::Instance(), effect) << "found in the scene before any has started";

  effect->EmitTheParticles();
  EXPECT_TRUE(emitter->emit);
  ASSERT_EQ(AudioBackend::Current().History().size(), 1u);
  scene.RunFor(0.5);
  EXPECT_GT(emitter->LiveParticles(), 0);
  // The first burst's stop is due at 1.0 s. This one begins at 0.5 s but is cut off by that stop
  // instead of lasting until 1.5 s, although its sound is played again.
  effect->EmitTheParticles();  // a second burst: the first stop still ends it
  scene.RunFor(0.5);
  EXPECT_FALSE(emitter->emit);
  EXPECT_EQ(AudioBackend::Current().History().size(), 2u);

  GameObject* other = scene.CreateObject("Other");
  other->AddComponent<ParticleEmitter2D>();
  auto* later = other->AddComponent<EmitShineParticles>();
  scene.Tick(kStep);
  EXPECT_EQ(EmitShineParticles::Instance(), later) << "the last one to start wins";
  // Once the current instance is destroyed, Instance() must fall back to the one still in the
  // scene and not return a dangling pointer.
  scene.Destroy(other);
  scene.Tick(kStep);
  EXPECT_EQ(EmitShineParticles::Instance(), effect);
}

TEST(EmitShineParticlesTest, NoEmitterIsOneLineAndNoInstanceIsNone) {
  Scene scene;
  EXPECT_EQ(EmitShineParticles::Instance(), nullptr);
  auto* bare = scene.CreateObject("Bare")->AddComponent<EmitShineParticles>();
  Log::Clear();
  bare->EmitTheParticles();
  // Runs past the one-second end of a burst, so a second warning logged at that moment would be
  // counted too.
  scene.RunFor(1.1);
  EXPECT_EQ(Log::Count("has no particle emitter", LogLevel::Warning), 1);
}

TEST(SetRenderQueueTest, KeepsOnePrivateCopyInItsQueueWhateverMaterialArrives) {
  Scene scene;
  GameObject* o = scene.CreateObject("Glow");
  auto* renderer = o->AddComponent<Renderer>();
  auto shared = std::make_shared<Material>();
  shared->name = "Shared";
  renderer->sharedMaterial = shared;
  auto* queue = o->AddComponent<SetRenderQueue>();
  queue->renderQueue = 3100;
  scene.Tick(kStep);
  // Held weakly, since a shared pointer in the test would keep the copy alive and the expiry check
  // below could not succeed.
  std::weak_ptr<Material> firstCopy = queue->mMat;
  ASSERT_NE(renderer->GetMaterial(), shared);
  EXPECT_EQ(renderer->GetMaterial(), queue->mMat);
  EXPECT_EQ(renderer->RenderQueue(), 3100);
  EXPECT_EQ(renderer->GetMaterial()->name, "Shared");
  EXPECT_EQ(shared->renderQueue, Material::kDefaultQueue) << "the shared material is not touched";
  scene.RunFrames(3);
  EXPECT_EQ(queue->mMat, firstCopy.lock()) << "no new copy while the renderer keeps it";

  auto other = std::make_shared<Material>();
  other->name = "Other";
  // The foreign material stays on the renderer until the next frame, when the component replaces
  // it with a fresh copy.
  renderer->SetMaterial(other);
  scene.Tick(kStep);
  EXPECT_TRUE(firstCopy.expired()) << "the previous copy is released";
  EXPECT_EQ(renderer->GetMaterial()->name, "Other");
  EXPECT_NE(renderer->GetMaterial(), other);
  EXPECT_EQ(renderer->RenderQueue(), 3100);

  // A copy of the object gets a copy of its own, never the original's.
  GameObject* twin = scene.Instantiate(o);
  twin->GetComponent<SetRenderQueue>()->renderQueue = 3200;
  scene.Tick(kStep);
  // If both objects shared one copy, the queue written last would apply to both and one of these
  // two checks would fail.
  EXPECT_EQ(renderer->RenderQueue(), 3100);
  EXPECT_EQ(twin->GetComponent<Renderer>()->RenderQueue(), 3200);

  std::weak_ptr<Material> secondCopy = queue->mMat;
  scene.Destroy(o);
  scene.Tick(kStep);
  EXPECT_TRUE(secondCopy.expired());
}

// Both components must get through several frames with no renderer beside them, leaving mMat null.
TEST(SetRenderQueueTest, WithoutARendererNothingHappens) {
  Scene scene;
  auto* queue = scene.CreateObject("Plain")->AddComponent<SetRenderQueue>();
  scene.RunFrames(3);
  EXPECT_EQ(queue->mMat, nullptr);
  auto* particles = scene.CreateObject("PlainParticles")->AddComponent<SetRenderQueueParticles>();
  scene.RunFrames(3);
  EXPECT_EQ(particles->mMat, nullptr);
}

TEST(SetRenderQueueParticlesTest, CopiesTheSharedMaterialOnceAtStartAndReleasesIt) {
  Scene scene;
  GameObject* o = scene.CreateObject("Sparks");
  o->AddComponent<ParticleEmitter2D>();
  auto* renderer = o->AddComponent<Renderer>();
  auto shared = std::make_shared<Material>();
  renderer->sharedMaterial = shared;
  auto* queue = o->AddComponent<SetRenderQueueParticles>();
  queue->renderQueue = 2900;
  scene.Tick(kStep);
  EXPECT_EQ(renderer->RenderQueue(), 2900);
  EXPECT_EQ(shared->renderQueue, Material::kDefaultQueue);
  auto other = std::make_shared<Material>();
  // Unlike SetRenderQueue, this component acts only at start, so a material assigned later stays
  // as it is.
  renderer->SetMaterial(other);
  scene.RunFrames(2);
  EXPECT_EQ(renderer->GetMaterial(), other) << "set once, not enforced";
  // The renderer no longer uses the copy, so mMat is what keeps it alive until the object is
  // destroyed.
  std::weak_ptr<Material> copy = queue->mMat;
  scene.Destroy(o);
  scene.Tick(kStep);
  EXPECT_TRUE(copy.expired());
}
}  // namespace
