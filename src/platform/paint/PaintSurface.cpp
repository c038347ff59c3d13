#include "platform/paint/PaintSurface.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/Camera.h"
#include "platform/ui/UIInputSystem.h"
#include "platform/ui/UITexture.h"

namespace {
// Erasing needs an alpha channel; a 24-bit picture is widened to 32 bits, opaque. The canvas
// is the renderer's own copy where it lends it, and a picture kept in runs is unpacked straight
// into it, so no other screen-sized copy exists on the way.
std::shared_ptr<Texture> CanvasFrom(const Texture& picture) {
  auto out = Texture::CreatePaintable(picture.Width(), picture.Height());
  if (!picture.PixelsInto(out->Data(), TextureFormat::RGBA32))
    Log::Warning("PaintSurface: the picture \"" + picture.Name() + "\" could not be made: the canvas starts empty");
  out->Apply();
  out->SetName(picture.Name());
  out->SetNativeSize(picture.NativeWidth(), picture.NativeHeight());
  return out;
}
}  // namespace

UITexture* PaintSurface::Material() const {
  GameObject* o = gameObject();
  return o ? o->GetComponent<UITexture>() : nullptr;
}

void PaintSurface::SetMainTexture(std::shared_ptr<Texture> picture) {
  UITexture* material = Material();
  if (!material) {
    Log::Warning("PaintSurface: no image widget on " + gameObject()->name + " to carry the picture");
    return;
  }
  // Drawn scaled, a bite still redraws only its own pixels.
  material->Raster().FollowPaintAtDrawnSize();
  // The canvas is made at once, so the given picture is never drawn: its renderer copy would
  // be one more screen-sized picture in memory.
  canvas_ = picture && picture->Width() > 0 && picture->Height() > 0 ? CanvasFrom(*picture) : nullptr;
  // A picture that can make its pixels again (a kept capture) need not hold them beside the canvas.
  if (canvas_) picture->ReleasePixels();
  material->mainTexture = canvas_ ? canvas_ : std::move(picture);
  undo_.clear();
}

std::shared_ptr<Texture> PaintSurface::MainTexture() const {
  UITexture* material = Material();
  return material ? material->mainTexture : nullptr;
}

void PaintSurface::Awake() {
  if (!paintCamera.Get()) paintCamera = Ref<Camera>(gameObject()->OwnerScene().FindObjectOfType<Camera>());
}

void PaintSurface::Start() {
  std::shared_ptr<Texture> picture = MainTexture();
  if (canvas_ && picture == canvas_) return;  // made when the picture was set
  if (!picture || picture->Width() == 0 || picture->Height() == 0) {
    Log::Warning("PaintSurface: " + gameObject()->name + " has no picture to paint on");
    return;
  }
  // The surface paints its own copy: the picture it was given stays as it was.
  canvas_ = CanvasFrom(*picture);
  Material()->mainTexture = canvas_;
  Material()->Raster().FollowPaintAtDrawnSize();
}

void PaintSurface::OnDisable() {
  if (!gameObject()->IsPendingDestroy() || !canvas_) return;
  if (UITexture* material = Material(); material && material->mainTexture == canvas_) material->mainTexture.reset();
  canvas_.reset();
  undo_.clear();
  undo_.shrink_to_fit();
}

bool PaintSurface::Raycast(Vector2 pointerPixel, Vector2& canvasPixel) const {
  GameObject* o = gameObject();
  Camera* camera = paintCamera.Get();
  if (!canvas_ || !o || !camera || !camera->IsActiveAndEnabled()) return false;
  if (!((paintLayers >> std::clamp(o->layer, 0, 31)) & 1u)) return false;
  auto* collider = o->GetComponent<BoxCollider>();
  if (!collider || !collider->IsActiveAndEnabled()) return false;
  Vector2 world = camera->ScreenToWorld(pointerPixel);
  if (!collider->ContainsWorld(world)) return false;
  // A button or popup drawn over the surface takes the touch; the picture under it is not hit.
  if (auto* ui = o->OwnerScene().GetSystem<UIInputSystem>())
    if (ui->HitTest(world) != o) return false;
  UITexture* material = Material();
  if (!material) return false;
  Vector3 local = o->LocalToWorld().Inverse().Apply({world.x, world.y, 0});
  Rect r = material->LocalRect();
  if (r.width <= 0 || r.height <= 0) return false;
  float u = (local.x - r.x) / r.width, v = (local.y - r.y) / r.height;
  if (u < 0 || v < 0 || u > 1 || v > 1) return false;
  canvasPixel = {u * canvas_->Width(), v * canvas_->Height()};
  return true;
}

float PaintSurface::BrushPixels() const {
  UITexture* material = Material();
  GameObject* o = gameObject();
  if (!material || !o || !canvas_) return 0;
  float worldWidth = material->width * o->LocalToWorld().ScaleX();
  return worldWidth > 0 ? brush.size * canvas_->Width() / worldWidth : 0;
}

void PaintSurface::BeginStroke() {
  if (!canvas_) return;
  undo_.push_back({});
  if (int(undo_.size()) > std::max(undoLimit, 0)) undo_.erase(undo_.begin());
  hasPrevious_ = false;
}

// Until now the stroke only changed pixels inside the patch, so the canvas still holds the
// old pixels of everything the patch grows over.
void PaintSurface::GrowPatch(UndoPatch& patch, int x0, int y0, int x1, int y1) const {
  bool empty = patch.pixels.empty();
  int nx0 = empty ? x0 : std::min(x0, patch.x0), ny0 = empty ? y0 : std::min(y0, patch.y0);
  int nx1 = empty ? x1 : std::max(x1, patch.x1), ny1 = empty ? y1 : std::max(y1, patch.y1);
  if (!empty && nx0 == patch.x0 && ny0 == patch.y0 && nx1 == patch.x1 && ny1 == patch.y1) return;
  const size_t bpp = size_t(canvas_->BytesPerPixel()), width = size_t(nx1 - nx0);
  std::vector<uint8_t> grown(width * size_t(ny1 - ny0) * bpp);
  const uint8_t* canvas = static_cast<const Texture&>(*canvas_).Data();
  for (int y = ny0; y < ny1; ++y) {
    uint8_t* out = grown.data() + size_t(y - ny0) * width * bpp;
    std::copy_n(canvas + (size_t(y) * canvas_->Width() + size_t(nx0)) * bpp, width * bpp, out);
    if (!empty && y >= patch.y0 && y < patch.y1) {
      size_t oldWidth = size_t(patch.x1 - patch.x0);
      std::copy_n(patch.pixels.data() + size_t(y - patch.y0) * oldWidth * bpp, oldWidth * bpp,
                  out + size_t(patch.x0 - nx0) * bpp);
    }
  }
  patch = {nx0, ny0, nx1, ny1, std::move(grown)};
}

void PaintSurface::MarkChanged(Vector2 at, float size) {
  const float half = size * 0.5f;
  int x0 = int(std::floor(at.x - half)), x1 = int(std::ceil(at.x + half));
  int y0 = int(std::floor(at.y - half)), y1 = int(std::ceil(at.y + half));
  bool none = dirtyX0_ >= dirtyX1_;
  dirtyX0_ = none ? x0 : std::min(dirtyX0_, x0);
  dirtyY0_ = none ? y0 : std::min(dirtyY0_, y0);
  dirtyX1_ = none ? x1 : std::max(dirtyX1_, x1);
  dirtyY1_ = none ? y1 : std::max(dirtyY1_, y1);
}

void PaintSurface::CoverInUndo(Vector2 at, float size) {
  if (undo_.empty() || size <= 0) return;
  const float half = size * 0.5f;
  // The brush's own rectangle (bottom-left pixels) turned into top-first rows.
  int x0 = std::max(0, int(std::floor(at.x - half))), x1 = std::min(canvas_->Width(), int(std::ceil(at.x + half)));
  int b0 = std::max(0, int(std::floor(at.y - half))), b1 = std::min(canvas_->Height(), int(std::ceil(at.y + half)));
  if (x0 >= x1 || b0 >= b1) return;
  GrowPatch(undo_.back(), x0, canvas_->Height() - b1, x1, canvas_->Height() - b0);
}

void PaintSurface::PaintTo(Vector2 at) {
  float size = BrushPixels();
  // Fill the gap since the last point with overlapping marks, so a fast stroke stays whole.
  if (hasPrevious_) {
    float dx = at.x - previous_.x, dy = at.y - previous_.y;
    float spacing = std::max(1.0f, size * 0.25f);
    int steps = int(std::sqrt(dx * dx + dy * dy) / spacing);
    for (int i = 1; i <= steps; ++i) {
      float t = float(i) / float(steps + 1);
      Vector2 p{previous_.x + dx * t, previous_.y + dy * t};
      CoverInUndo(p, size);
      if (brush.Stamp(*canvas_, p, size)) ++marks_;
    }
  }
  CoverInUndo(at, size);
  if (brush.Stamp(*canvas_, at, size)) ++marks_;
  MarkChanged(at, size);
  if (hasPrevious_) MarkChanged(previous_, size);  // the marks between lie inside the two
  previous_ = at;
  hasPrevious_ = true;
}

void PaintSurface::Update() {
  if (!canvas_) return;
  const InputState& in = Input::State();
  if (in.pointerDown && isPaintEnabled) BeginStroke();
  if (in.pointerHeld && isPaintEnabled) {
    Vector2 pixel;
    if (!Raycast(in.pointerPixel, pixel)) {
      hasPrevious_ = false;  // the pointer went outside: the next hit starts a new line
    } else {
      PaintTo(pixel);
      if (in.pointerDown && isPaintEnabled) {
        onBite.Invoke();
        for (size_t i = 0; i < gesture.size() && i < 2; ++i)
          if (GameObject* g = gesture[i].Get()) g->SetActive(false);
        isPaintEnabled = false;
        if (Raycast(in.pointerPixel, pixel)) previous_ = pixel;
      }
    }
  }
  if (in.pointerUp) isPaintEnabled = true;
  if (dirtyX0_ < dirtyX1_) {
    canvas_->Apply(dirtyX0_, dirtyY0_, dirtyX1_, dirtyY1_);
    dirtyX0_ = dirtyX1_ = 0;
  }
}

size_t PaintSurface::UndoBytes() const {
  size_t bytes = 0;
  for (const UndoPatch& patch : undo_) bytes += patch.pixels.size();
  return bytes;
}

bool PaintSurface::Undo() {
  if (undo_.empty() || !canvas_) return false;
  // Copy back into the same texture, so the widget and the backend keep their picture.
  const UndoPatch& patch = undo_.back();
  const size_t bpp = size_t(canvas_->BytesPerPixel()), width = size_t(patch.x1 - patch.x0);
  uint8_t* canvas = canvas_->Data();
  for (int y = patch.y0; y < patch.y1; ++y)
    std::copy_n(patch.pixels.data() + size_t(y - patch.y0) * width * bpp, width * bpp,
                canvas + (size_t(y) * canvas_->Width() + size_t(patch.x0)) * bpp);
  canvas_->Apply(patch.x0, canvas_->Height() - patch.y1, patch.x1, canvas_->Height() - patch.y0);
  undo_.pop_back();
  return true;
}

void PaintSurface::VisitHandles(HandleVisitor& visit) { visit(paintCamera, gesture, onBite); }
