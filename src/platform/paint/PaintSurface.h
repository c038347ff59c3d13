#pragma once
// A picture the player paints on with a finger. The picture on the image widget of its object
// (the surface's material) becomes its canvas when it starts; a pointer ray from its camera
// against its collider gives the touched pixel; the brush marks it; strokes keep an undo copy
// and connect their points; the changed canvas is uploaded once per frame.
//
// The eating screen adds a bite gate: while `isPaintEnabled` is false nothing is painted. A
// press that lands on the surface paints one mark, calls `onBite`, hides the first two
// `gesture` objects and closes the gate until the pointer comes up.
#include <memory>
#include <vector>

#include "platform/engine/Binding.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Texture.h"
#include "platform/paint/PaintBrush.h"

class Camera;
class UITexture;

class PaintSurface : public Component {
  DECLARE_COMPONENT(PaintSurface)
 public:
  PaintBrush brush;
  /// Layers the pointer ray hits (bit n for layer n).
  uint32_t paintLayers = ~0u;
  /// The camera pointer positions go through; empty: the first camera found at creation.
  Ref<Camera> paintCamera;
  /// Strokes keep at most this many undo copies.
  int undoLimit = 8;

  std::vector<ObjectRef> gesture;
  bool isPaintEnabled = true;
  /// Called once per bite (the eating sound).
  Binding onBite;

  /// Paints on a copy of `picture` (made now) from here on; a picture the scene put on the
  /// material is copied at Start.
  void SetMainTexture(std::shared_ptr<Texture> picture);
  std::shared_ptr<Texture> MainTexture() const;
  /// The picture being painted (null until a picture is set or the surface starts).
  const std::shared_ptr<Texture>& CanvasTexture() const { return canvas_; }

  /// The canvas pixel under a window pixel, when the ray hits the surface.
  bool Raycast(Vector2 pointerPixel, Vector2& canvasPixel) const;
  /// Puts the canvas back as it was before the last stroke; false with nothing to undo.
  bool Undo();
  int UndoCount() const { return static_cast<int>(undo_.size()); }
  /// Memory the undo steps hold: only the rectangles the strokes touched.
  size_t UndoBytes() const;
  /// Marks painted since Start (each connected step of a stroke counts).
  int MarksPainted() const { return marks_; }

  void Awake() override;
  void Start() override;
  void Update() override;
  /// Switched off on its way out (destroyed this frame): the canvas and its undo steps go now,
  /// before the next screen's pictures are made in the same frame.
  void OnDisable() override;

 private:
  UITexture* Material() const;
  void BeginStroke();
  void PaintTo(Vector2 canvasPixel);
  float BrushPixels() const;

  // What a stroke changed, as it was before: the rectangle it touched, not the whole canvas.
  struct UndoPatch {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // canvas rows counted from the top, x1/y1 exclusive
    std::vector<uint8_t> pixels;         // (x1 - x0) × (y1 - y0), top row first
  };
  /// Grows the open stroke's patch to cover the pixels a stamp at `at` may touch.
  void CoverInUndo(Vector2 at, float size);
  void GrowPatch(UndoPatch& patch, int x0, int y0, int x1, int y1) const;

  std::shared_ptr<Texture> canvas_;
  std::vector<UndoPatch> undo_;
  bool hasPrevious_ = false;
  Vector2 previous_;
  // Pixels (bottom-left origin) stamped this frame, uploaded alone at its end.
  int dirtyX0_ = 0, dirtyY0_ = 0, dirtyX1_ = 0, dirtyY1_ = 0;
  void MarkChanged(Vector2 at, float size);
  int marks_ = 0;
};
