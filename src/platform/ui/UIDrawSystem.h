#pragma once
// Draws the frame: clears, then every enabled widget on an active object in UIOrder, with the
// clip windows of clipping panels pushed around their widgets. In the game's own loop it
// skips frames that would put the same pixels on the screen (see FrameSignature), and draws
// nothing while the window is hidden.
#include <cstdint>
#include <vector>

#include "platform/engine/Canvas.h"
#include "platform/engine/FrameSystem.h"
#include "platform/engine/PicturesInMaking.h"
#include "platform/ui/FrameSignature.h"
#include "platform/ui/KeptUnderlay.h"
#include "platform/ui/UIOrder.h"

class UIWidget;

class UIDrawSystem : public FrameSystem {
 public:
  explicit UIDrawSystem(Canvas* canvas = nullptr) : canvas_(canvas) {}
  ~UIDrawSystem() override { FinishPictures(); }
  void SetCanvas(Canvas* canvas) {
    FinishPictures();
    canvas_ = canvas;
  }
  /// Waits for the pictures a changed screen waits for and hands them to the canvas (before
  /// the canvas goes).
  void FinishPictures() {
    making_.reset();
    ahead_.reset();
  }
  /// Makes pictures no screen shows yet (a hidden shelf's) on workers, straight into the
  /// canvas's copies, handed over on the frames after; made here and now where the canvas
  /// takes no rows.
  void MakeAhead(const std::vector<const Texture*>& pictures);
  /// Whether the screen drawn last is still shown while the next one's pictures are made.
  bool HoldsForPictures() const { return making_ != nullptr; }

  /// What the frame is cleared to.
  Color background{0, 0, 0, 1};

  /// Skip a frame whose drawing would equal the last one drawn (off by default: tests and
  /// scripted runs see every frame drawn).
  bool skipUnchangedFrames = false;
  /// With skipUnchangedFrames: a changed screen whose new pictures are made in rows keeps the
  /// last frame shown while workers make them, and is drawn once they are all in (the game's
  /// loop, which runs in real time; off for tests and scripts, whose frames come faster).
  bool holdForPictures = false;
  /// The next frame is drawn whatever it shows (the window's pixels were lost or resized).
  void Invalidate() { drawnValid_ = false; }
  /// While suspended (a hidden window) no frame is drawn.
  void SetSuspended(bool suspended) { suspended_ = suspended; }
  /// Whether the last OnDraw put a new frame on the canvas (so it is worth presenting).
  bool DrewLastFrame() const { return drewLast_; }
  /// Frames drawn since the system was made.
  int64_t FramesDrawn() const { return framesDrawn_; }
  /// Pixels the last drawn frame covered: the whole frame, or the rectangles that changed.
  int64_t PixelsDrawnLastFrame() const { return pixelsDrawn_; }
  /// Frames drawn over kept pixels of the widgets under their first change (KeptUnderlay).
  int64_t FramesOverKeptUnderlay() const { return underlayFrames_; }
  /// Changed parts larger together than this share of the frame are drawn as a whole frame.
  static constexpr double kLargestPartialShare = 0.4;
  /// Pixels of a frame's new pictures made at a time (one larger picture goes alone).
  static constexpr size_t kDecodeBudgetBytes = 6u << 20;

  void OnDraw(Scene& scene) override;
  /// Frames that kept the last screen shown while the next one's pictures were made.
  int64_t FramesHeld() const { return framesHeld_; }
  /// The widgets in the order they are drawn (also those a clip or zero alpha hides).
  std::vector<const UIWidget*> DrawOrder(Scene& scene);

 private:
  /// The whole frame; `items`: into the signature, widget by widget.
  void DrawOrdered(Canvas& canvas, bool items = false);
  /// Returns the rectangle drawn (`box`, or larger where the widgets under the change are kept).
  PixelBox DrawPart(Canvas& canvas, PixelBox box, int firstChanged);
  void ForgetUnderlay();
  /// True while a changed screen's pictures made in rows are still being made on workers:
  /// the last frame drawn stays shown.
  bool HoldForPictures(Scene& scene);
  PixelBox WholeOnlyGrown(PixelBox box) const;
  std::vector<PixelBox> DirtyParts(std::vector<PixelBox> boxes) const;
  /// Every visible widget in order with its clip windows (`only`: those touching that box),
  /// from entry `begin` up to `end`.
  void DrawEntries(Canvas& canvas, bool items, const PixelBox* only, size_t begin = 0, size_t end = SIZE_MAX);
  Canvas* canvas_;
  UIOrder order_;
  FrameSignature signature_;
  uint64_t drawnSignature_ = 0;
  bool drawnValid_ = false;
  bool suspended_ = false;
  bool drewLast_ = false;
  int64_t framesDrawn_ = 0;
  int64_t pixelsDrawn_ = 0;
  std::vector<FrameSignature::Item> drawnItems_;
  std::vector<PixelBox> entryBoxes_;  // per entry of this frame's order (empty when skipped)
  std::vector<size_t> itemEntries_;   // the entry of each of the signature's items
  KeptUnderlay underlay_;
  std::unique_ptr<PicturesInMaking> making_;
  std::unique_ptr<PicturesInMaking> ahead_;
  int64_t framesHeld_ = 0;
  int64_t underlayFrames_ = 0;
};
