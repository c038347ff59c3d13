#include "platform/ui/UIDrawSystem.h"

#include "platform/engine/Scene.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIWidget.h"

std::vector<const UIWidget*> UIDrawSystem::DrawOrder(Scene& scene) {
  order_.Collect(scene);
  std::vector<const UIWidget*> out;
  out.reserve(order_.Entries().size());
  for (const auto& e : order_.Entries()) out.push_back(e.widget);
  return out;
}

void UIDrawSystem::OnDraw(Scene& scene) {
  drewLast_ = false;
  if (!canvas_ || suspended_) return;
  order_.Collect(scene);
  if (skipUnchangedFrames) {
    signature_.Begin(canvas_->PixelWidth(), canvas_->PixelHeight());
    DrawOrdered(signature_);
    // A routine that reads the frame back must find it drawn, whatever the renderer kept.
    bool unchanged = drawnValid_ && signature_.Value() == drawnSignature_;
    if (unchanged && !scene.EndOfFrameAwaited()) return;
    drawnSignature_ = signature_.Value();
    drawnValid_ = true;
    Texture::DecodeTogether(signature_.Undecoded());
  }
  DrawOrdered(*canvas_);
  drewLast_ = true;
  ++framesDrawn_;
}

void UIDrawSystem::DrawOrdered(Canvas& canvas) {
  canvas.Clear(background);
  const auto& clips = order_.ClipNodes();
  int current = -1;
  int pushed = 0;
  std::vector<int> chain;
  for (const auto& e : order_.Entries()) {
    if (e.alpha <= 0 || e.widget->color.a <= 0) continue;
    if (e.clip != current) {
      for (; pushed > 0; --pushed) canvas.PopClip();
      chain.clear();
      for (int i = e.clip; i >= 0; i = clips[i].parent) chain.push_back(i);
      for (auto it = chain.rbegin(); it != chain.rend(); ++it, ++pushed)
        canvas.PushClip(clips[*it].panel->WorldClipRect());
      current = e.clip;
    }
    e.widget->Draw(canvas, e.alpha);
  }
  for (; pushed > 0; --pushed) canvas.PopClip();
}
