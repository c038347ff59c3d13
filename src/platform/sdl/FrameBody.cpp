/*
 * Runs a frame in a fixed order: stop check, input, scene tick, present if something was drawn,
 * then a record of what the next frame waits for. SleepWanted turns that record into a sleep time,
 * so the host asks it between calls to Run.
 */
#include "platform/sdl/FrameBody.h"

#include <utility>

#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/ui/BackdropsAhead.h"
#include "platform/ui/UIDrawSystem.h"

FrameBody::FrameBody(Scene& scene, SdlPlatform& platform, std::function<bool()> beforeFrame)
    : scene_(scene), platform_(platform), beforeFrame_(std::move(beforeFrame)), draw_(scene.GetSystem<UIDrawSystem>()) {
  if (draw_) draw_->skipUnchangedFrames = draw_->holdForPictures = true;
  // SleepWanted is asked before any frame has run; this request makes it 0, so the first frame
  // does not wait.
  moment_.frameRequested = true;
}

FrameBody::~FrameBody() {
  if (draw_) draw_->FinishPictures();
}

double FrameBody::SleepWanted(double longest) const { return FrameLoop::SleepBefore(moment_, longest); }

bool FrameBody::Run(double step) {
  if (beforeFrame_ && !beforeFrame_()) return false;
  if (costs_) costs_->FrameBegins();
  platform_.PollInput(scene_.input);
  if (scene_.input.quitRequested) return false;
  if (draw_) {
    draw_->SetSuspended(!platform_.Visible());
    if (platform_.TakeRedrawNeeded()) draw_->Invalidate();
  }
  scene_.Tick(step);
  // Comes after the tick, which has to see this frame's input first.
  SdlInput::EndFrame(scene_.input);
  presented_ = !draw_ || draw_->DrewLastFrame();
  if (presented_) {
    platform_.Present();
    if (!firstShown_) {
      Log::Info(platform_.OpenedInColour() ? "First screen drawn" : "First frame shown");
      // The first screen did not wait for them; the next screens will not either.
      MakeBackdropsAhead(scene_, platform_.FrameCanvas());
    }
    firstShown_ = true;
  }
  if (costs_) costs_->FrameEnded(presented_);
  if (scene_.QuitRequested()) return false;
  moment_.visible = platform_.Visible();
  // A held pointer or direction keeps a visible game at the full rate even when the scene requests
  // nothing.
  moment_.frameRequested = scene_.FrameRequested() || scene_.input.pointerHeld || scene_.input.directionHeld;
  // Without a draw system this stays true, which SleepBefore takes for an unexplained change when
  // `frameWithin` is infinite, so a visible game does not sleep.
  moment_.drewLastFrame = draw_ ? draw_->DrewLastFrame() : true;
  moment_.secondsUntilDue = scene_.SecondsUntilDue();
  moment_.frameWithin = scene_.FrameWantedWithin();
  return true;
}
