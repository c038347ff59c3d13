#pragma once
// Watches how much of the burger is left on the eating screen's paint surface; when (almost)
// nothing is, a short cheer: sparkles over the burger, a "hooray", and a halo starts to pulse
// behind the Replay button to invite a new burger. Eating goes on as before.
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

class PaintSurface;

class LastBiteCelebration : public Component {
  DECLARE_COMPONENT(LastBiteCelebration)
 public:
  Ref<PaintSurface> surface;
  /// A ParticleEmitter2D placed over the burger.
  ObjectRef sparkles;
  /// A halo behind the Replay button, off until the cheer; then it pulses.
  ObjectRef replayInvite;
  /// The burger's rectangle in world units; empty: the whole picture.
  Rect burgerBounds;
  /// The part of the burger's first pixels still there that counts as "all eaten".
  float eatenBelow = 0.12f;
  float checkEvery = 0.25f;

  void Start() override;
  void Update() override;
  /// The share of the burger's pixels still on the canvas (1 before the first bite).
  float LeftOver() const;
  bool Celebrated() const { return celebrated_; }

 private:
  int CountLeft() const;
  /// Whether the next look could see something new: the first look, or the canvas changed
  /// since the last one.
  bool LookDue() const;
  void Celebrate();
  int initial_ = -1;
  int left_ = -1;
  double nextCheck_ = 0;
  bool celebrated_ = false;
  // The canvas the last count looked at, and its version then.
  uint64_t countedId_ = 0;
  uint64_t countedVersion_ = 0;
};
