#include "platform/ui/UIDrawSystem.h"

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
  if (!canvas_) return;
  canvas_->Clear(background);
  order_.Collect(scene);
  const auto& clips = order_.ClipNodes();
  int current = -1;
  int pushed = 0;
  std::vector<int> chain;
  for (const auto& e : order_.Entries()) {
    if (e.alpha <= 0 || e.widget->color.a <= 0) continue;
    if (e.clip != current) {
      for (; pushed > 0; --pushed) canvas_->PopClip();
      chain.clear();
      for (int i = e.clip; i >= 0; i = clips[i].parent) chain.push_back(i);
      for (auto it = chain.rbegin(); it != chain.rend(); ++it, ++pushed)
        canvas_->PushClip(clips[*it].panel->WorldClipRect());
      current = e.clip;
    }
    e.widget->Draw(*canvas_, e.alpha);
  }
  for (; pushed > 0; --pushed) canvas_->PopClip();
}
