/*
 * Checks tweens over time: their values at known frames, their direction, style, delay and easing,
 * and the callbacks at their end. A frame lasts 1/60 second, so expected values follow from the
 * frame count divided by the duration. Tests switch a tween on with PlayForward, PlayReverse or
 * Begin, or leave it enabled in the scene so that it plays by itself, then run frames and read the
 * object's transform or alpha.
 */
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "platform/engine/Binding.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/TweenRotation.h"
#include "platform/ui/TweenScale.h"
#include "platform/ui/UIColorRect.h"
#include "platform/ui/UIPanel.h"

namespace {
using uitest::UIFixture;

class Finish : public Component {
  DECLARE_COMPONENT(Finish)
 public:
  int calls = 0;
  // Starts as true, so a callback that never ran would fail the check as well.
  bool tweenWasEnabled = true;
  Ref<UITweener> tween;
  void Done() {
    ++calls;
    // The template test sets no tween here and uses the count alone.
    if (UITweener* t = tween.Get()) tweenWasEnabled = t->Enabled();
  }
};
void Finish::VisitHandles(HandleVisitor& visit) { visit(tween); }

class UITweenerTest : public UIFixture {
 protected:
  // A one-second linear move from (0,0) to (100,0), switched off as a scene would leave it.
  TweenPosition* Mover() {
    // Duration, start value and style stay at their defaults; the tests' numbers rely on one
    // second, zero and a single run.
    auto* t = scene.CreateObject("mover")->AddComponent<TweenPosition>();
    t->to = {100, 0, 0};
    t->SetEnabled(false);
    return t;
  }
  float X(UITweener* t) { return t->gameObject()->localPosition.x; }
};

TEST_F(UITweenerTest, PlaysForwardThenReverseAndStopsAtEachEnd) {
  auto* t = Mover();
  scene.RunFrames(10);
  EXPECT_EQ(X(t), 0) << "a switched-off tween does not play";
  t->PlayForward();
  scene.RunFrames(30);
  EXPECT_NEAR(X(t), 50, 1e-3);
  EXPECT_NEAR(t->Factor(), 0.5f, 1e-5);
  scene.RunFrames(30);
  EXPECT_FLOAT_EQ(X(t), 100);
  EXPECT_FALSE(t->Enabled()) << "a Once tween switches itself off at its end";
  t->PlayReverse();
  EXPECT_FALSE(t->IsPlayingForward());
  // A quarter of a second back from 100 leaves 75.
  scene.RunFrames(15);
  EXPECT_NEAR(X(t), 75, 1e-3);
  // Only 45 frames are needed to get home; the other 15 show that it stops at 0 and does not run
  // past it.
  scene.RunFrames(60);
  EXPECT_FLOAT_EQ(X(t), 0);
  EXPECT_FALSE(t->Enabled());
}

TEST_F(UITweenerTest, ResetGoesBackToTheStartOfTheDirection) {
  auto* t = Mover();
  t->PlayForward();
  // Brings the tween to 75, so the reset has something to undo.
  scene.RunFrames(45);
  t->ResetToBeginning();
  EXPECT_EQ(X(t), 0);
  EXPECT_EQ(t->Factor(), 0);
  scene.RunFrames(6);
  EXPECT_NEAR(X(t), 10, 1e-3) << "it keeps playing from the start";

  // The direction has to change before the reset, since the reset picks the end from which that
  // direction starts.
  t->PlayReverse();
  t->ResetToBeginning();
  EXPECT_FLOAT_EQ(X(t), 100) << "a reverse tween starts at its end";
}

TEST_F(UITweenerTest, DisablingStopsWhereItIs) {
  auto* t = Mover();
  t->PlayForward();
  scene.RunFrames(12);
  t->SetEnabled(false);
  scene.RunFrames(30);
  EXPECT_NEAR(X(t), 20, 1e-3);
  // Frames spent switched off do not count: 12 + 6 played frames give 30.
  t->PlayForward();  // resumes from there
  scene.RunFrames(6);
  EXPECT_NEAR(X(t), 30, 1e-3);
}

TEST_F(UITweenerTest, AlphaAndRotationAtTheMidPoint) {
  GameObject* red = scene.CreateObject("red");
  auto* image = red->AddComponent<UIColorRect>();
  auto* fade = red->AddComponent<TweenAlpha>();
  fade->from = 1;
  fade->to = 0;
  fade->duration = 0.5f;
  auto* turn = red->AddComponent<TweenRotation>();
  turn->to = {0, 0, 90};
  turn->duration = 0.5f;
  // This easing is symmetric, so half the time still gives half the turn, 45 degrees.
  turn->easing = Easing::EaseInOut;
  scene.RunFrames(15);  // enabled in the scene: both play from the start
  EXPECT_NEAR(image->Alpha(), 0.5f, 1e-4);
  EXPECT_NEAR(red->LocalRotationZ(), 45, 1e-3);
  // The recorded frame is the one that last moved the tween, so tweens must be applied before
  // drawing.
  EXPECT_NEAR(canvas.calls.at(0).tint.a, 0.5f, 1e-4) << "the drawn frame shows the tweened alpha";
  EXPECT_NEAR(canvas.calls.at(0).transform.RotationDegrees(), 45, 1e-3);

  // Without a widget the panel's alpha is tweened.
  auto* panel = scene.CreateObject("popup")->AddComponent<UIPanel>();
  TweenAlpha::Begin(panel->gameObject(), 1, 0.2f);
  scene.RunFrames(30);
  // Half way from the panel's current alpha of 1 to 0.2.
  EXPECT_NEAR(panel->alpha, 0.6f, 1e-4);
}

TEST_F(UITweenerTest, OnFinishedRunsOnceAfterTheTweenStopped) {
  auto* t = Mover();
  auto* finish = scene.CreateObject("listener")->AddComponent<Finish>();
  finish->tween = t;
  t->onFinished.push_back(Binding::Of(finish, &Finish::Done));
  t->duration = 0.25f;
  t->PlayForward();
  // The tween ends after 15 frames; the rest would reveal a repeated callback.
  scene.RunFrames(60);
  EXPECT_EQ(finish->calls, 1);
  // The tween has to switch itself off before it calls its listeners.
  EXPECT_FALSE(finish->tweenWasEnabled);
}

TEST_F(UITweenerTest, LoopAndPingPongKeepPlaying) {
  auto* loop = Mover();
  loop->style = UITweener::Style::Loop;
  loop->PlayForward();
  scene.RunFrames(90);
  // 1.5 seconds is one full pass and half of the next.
  EXPECT_NEAR(X(loop), 50, 1e-2);
  EXPECT_TRUE(loop->Enabled());

  auto* pong = scene.CreateObject("pong")->AddComponent<TweenScale>();
  pong->from = {1, 1, 1};
  pong->to = {2, 2, 1};
  pong->style = UITweener::Style::PingPong;
  scene.RunFrames(90);
  EXPECT_NEAR(pong->gameObject()->localScale.x, 1.5f, 1e-2) << "on its way back";
  // The scale is 1.5 on the way up too, so only the direction shows that it has turned.
  EXPECT_FALSE(pong->IsPlayingForward());
}

TEST_F(UITweenerTest, DelayAndTimeScale) {
  auto* t = Mover();
  t->delay = 0.5f;
  t->PlayForward();
  // One frame short of the half-second delay. The next 31 bring the total to one second, half of
  // it played, hence 50.
  scene.RunFrames(29);
  EXPECT_EQ(X(t), 0);
  scene.RunFrames(31);
  EXPECT_NEAR(X(t), 50, 1e-2);

  // Set while the first tween is half way, so it would reach 100 in the next 30 frames if it
  // ignored the pause.
  scene.clock.timeScale = 0;
  auto* ui = Mover();
  ui->ignoreTimeScale = true;
  ui->PlayForward();
  scene.RunFrames(30);
  EXPECT_NEAR(X(ui), 50, 1e-3) << "an unscaled tween plays while the game is paused";
  EXPECT_NEAR(X(t), 50, 1e-2) << "a scaled one waits";
}

TEST_F(UITweenerTest, TemplateCopyScalesInWhenShownAndKeepsItsBindings) {
  GameObject* templ = scene.CreateObject("panelTemplate");
  templ->SetActive(false);
  auto* grow = templ->AddComponent<TweenScale>();
  grow->from = {0, 0, 1};
  grow->to = {1, 1, 1};
  grow->duration = 0.5f;
  auto* finish = templ->AddComponent<Finish>();
  // The listener sits on the template itself, so the copy's binding has to be redirected to the
  // copy's own Finish.
  grow->onFinished.push_back(Binding::Of(finish, &Finish::Done));
  scene.RunFrames(60);
  EXPECT_EQ(finish->calls, 0) << "an inactive template does not play";

  GameObject* copy = scene.Instantiate(templ);
  copy->SetActive(true);
  scene.Tick(kStep);
  // One frame of 1/60 second in a tween of half a second is 1/30 of the way.
  EXPECT_NEAR(copy->localScale.x, 1 / 30.0f, 1e-4) << "it plays from its start";
  scene.RunFrames(40);
  EXPECT_EQ(copy->localScale.x, 1);
  EXPECT_EQ(copy->GetComponent<Finish>()->calls, 1) << "the copy's binding points at the copy";
  EXPECT_EQ(finish->calls, 0);
}

TEST_F(UITweenerTest, BeginTweensFromTheCurrentValue) {
  GameObject* o = scene.CreateObject("button");
  o->localPosition = {10, 0, 0};
  TweenPosition::Begin(o, 1, {20, 0, 0});
  scene.RunFrames(30);
  EXPECT_NEAR(o->localPosition.x, 15, 1e-3);
  // Starts from wherever the first tween has brought the object, 15, so half of the new run gives
  // 7.5.
  TweenPosition* again = TweenPosition::Begin(o, 0.5f, {0, 0, 0});  // reuses the tween
  EXPECT_EQ(o->GetComponents<TweenPosition>().size(), 1u);
  scene.RunFrames(15);
  EXPECT_NEAR(o->localPosition.x, 7.5f, 1e-3);
  EXPECT_NEAR(again->from.x, 15, 1e-3);
  // Without an object Begin returns null and logs one warning instead of failing.
  EXPECT_EQ(TweenScale::Begin(nullptr, 1, {1, 1, 1}), nullptr);
  EXPECT_EQ(Log::Count("without an object", LogLevel::Warning), 1);
}

}  // namespace
