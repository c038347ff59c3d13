#pragma once
// A component that hears the back key before the rest of the game: a card laid over
// everything closes on it instead of the screen beneath stepping back.
class BackKeyReceiver {
 public:
  virtual ~BackKeyReceiver() = default;
  /// True when it took the key; the game then does not see it this frame.
  virtual bool OnBackKey() = 0;
};
