#include "serving/LastBiteCelebration.h"

#include <algorithm>
#include <cmath>

#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Time.h"
#include "platform/paint/PaintSurface.h"
#include "platform/ui/ParticleEmitter2D.h"
#include "platform/ui/UITexture.h"

void LastBiteCelebration::Start() {
  nextCheck_ = Time::Now() + checkEvery;
  GameManager* manager = GameManager::Instance();
  if (manager && burgerBounds.width <= 0) burgerBounds = manager->burgurBounds;
}

int LastBiteCelebration::CountLeft() const {
  PaintSurface* s = surface.Get();
  const std::shared_ptr<Texture>& canvas = s ? s->CanvasTexture() : nullptr;
  UITexture* material = s ? s->gameObject()->GetComponent<UITexture>() : nullptr;
  if (!canvas || !material || canvas->BytesPerPixel() != 4) return -1;
  int w = canvas->Width(), h = canvas->Height();
  int x0 = 0, y0 = 0, x1 = w, y1 = h;
  Rect r = material->LocalRect();
  if (burgerBounds.width > 0 && burgerBounds.height > 0 && r.width > 0 && r.height > 0) {
    // World rectangle to canvas pixels, the way the surface maps a touch.
    Affine2D toLocal = s->gameObject()->LocalToWorld().Inverse();
    Vector3 a = toLocal.Apply({burgerBounds.x, burgerBounds.y, 0});
    Vector3 b = toLocal.Apply({burgerBounds.x + burgerBounds.width, burgerBounds.y + burgerBounds.height, 0});
    auto px = [&](float local, float start, float size, int pixels) {
      return std::clamp(int(std::lround((local - start) / size * float(pixels))), 0, pixels);
    };
    x0 = px(std::min(a.x, b.x), r.x, r.width, w);
    x1 = px(std::max(a.x, b.x), r.x, r.width, w);
    y0 = px(std::min(a.y, b.y), r.y, r.height, h);
    y1 = px(std::max(a.y, b.y), r.y, r.height, h);
  }
  const uint8_t* data = canvas->Data();
  int count = 0;
  for (int y = y0; y < y1; ++y) {
    // Pixel rows count from the bottom; the stored rows from the top.
    const uint8_t* row = data + size_t(h - 1 - y) * canvas->Stride();
    for (int x = x0; x < x1; ++x) count += row[x * 4 + 3] > 127;
  }
  return count;
}

float LastBiteCelebration::LeftOver() const {
  if (initial_ <= 0 || left_ < 0) return 1;
  return float(left_) / float(initial_);
}

bool LastBiteCelebration::LookDue() const {
  PaintSurface* s = surface.Get();
  const Texture* canvas = s ? s->CanvasTexture().get() : nullptr;
  if (!canvas) return false;  // a canvas set later comes with a frame of its own
  return initial_ < 0 || canvas->Id() != countedId_ || canvas->Version() != countedVersion_;
}

// Looks every `checkEvery` seconds as before, but a look that could only count the same
// pixels again is skipped, and the loop is woken only for a look that may see a bite.
void LastBiteCelebration::Update() {
  if (celebrated_) return;
  if (Time::Now() >= nextCheck_) {
    nextCheck_ = Time::Now() + checkEvery;
    if (LookDue()) {
      int count = CountLeft();
      if (count >= 0) {
        const std::shared_ptr<Texture>& canvas = surface->CanvasTexture();
        countedId_ = canvas->Id();
        countedVersion_ = canvas->Version();
        if (initial_ < 0) initial_ = count;  // the first look, before any bite
        left_ = count;
        if (initial_ > 0 && LeftOver() <= eatenBelow) {
          Celebrate();
          return;
        }
      }
    }
  }
  float scale = Time::TimeScale();
  if (LookDue() && scale > 0) WakeWithin((nextCheck_ - Time::Now()) / scale);
}

void LastBiteCelebration::Celebrate() {
  celebrated_ = true;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayCheerSound();
  if (GameObject* burst = sparkles.Get()) {
    burst->SetActive(true);
    if (auto* emitter = burst->GetComponent<ParticleEmitter2D>()) emitter->Emit(48);
  }
  // The halo has its pulse from the template; switching it on starts it.
  if (GameObject* invite = replayInvite.Get()) invite->SetActive(true);
}

void LastBiteCelebration::VisitHandles(HandleVisitor& visit) {
  visit(surface, sparkles, replayInvite);
}
