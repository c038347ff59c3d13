// Hidden or minimised, the game holds its sound and asks for a fresh frame when it comes back;
// losing the keyboard focus changes nothing.
#include <gtest/gtest.h>

#include <SDL.h>

#include "HeadlessPlatform.h"
#include "platform/engine/Audio.h"

namespace {
// Queues one window event for the next PollInput. Everything but the type and the event id stays
// zero, and SDL_PushEvent gives 1 only when the event was really queued.
void Send(Uint8 windowEvent) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = windowEvent;
  ASSERT_EQ(SDL_PushEvent(&e), 1);
}

TEST(WindowVisibility, HiddenOrMinimisedHoldsTheSoundUntilShownFocusAloneChangesNothing) {
  HeadlessPlatform headless;
  ASSERT_TRUE(headless.ok);
  SdlPlatform& platform = headless.platform;
  InputState input;
  platform.PollInput(input);
  // Takes any request left from start-up, so that the one found after the first return can only
  // come from that return.
  platform.TakeRedrawNeeded();

  Send(SDL_WINDOWEVENT_FOCUS_LOST);
  platform.PollInput(input);
  EXPECT_TRUE(platform.Visible());
  EXPECT_FALSE(AudioBackend::Current().Paused());

  for (Uint8 hide : {Uint8(SDL_WINDOWEVENT_MINIMIZED), Uint8(SDL_WINDOWEVENT_HIDDEN)}) {
    // The log is emptied on each pass, so the count of 1 below belongs to this way of hiding
    // alone.
    Log::Clear();
    Send(hide);
    platform.PollInput(input);
    EXPECT_FALSE(platform.Visible());
    EXPECT_TRUE(AudioBackend::Current().Paused());
    EXPECT_EQ(Log::Count("Window hidden"), 1);
    // Each way of hiding is undone by its own counterpart: minimised by restored, hidden by shown.
    Send(hide == SDL_WINDOWEVENT_MINIMIZED ? SDL_WINDOWEVENT_RESTORED : SDL_WINDOWEVENT_SHOWN);
    platform.PollInput(input);
    EXPECT_TRUE(platform.Visible());
    EXPECT_FALSE(AudioBackend::Current().Paused());
    EXPECT_TRUE(platform.TakeRedrawNeeded());
    EXPECT_FALSE(platform.TakeRedrawNeeded()) << "once per return";
  }
}
}  // namespace
