/*
 * Fades every widget on the object to the same alpha, or its panel when it has no widgets. Begin
 * starts from the alpha showing now, so a fade begun during another continues without a jump.
 */
#include "platform/ui/TweenAlpha.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIWidget.h"

float TweenAlpha::CurrentAlpha(const GameObject* go) {
  if (!go) return 1;
  // Widget before panel, the same preference OnUpdate has, so the start value comes from what will
  // be faded.
  if (auto* w = go->GetComponent<UIWidget>()) return w->Alpha();
  if (auto* p = go->GetComponent<UIPanel>()) return p->alpha;
  return 1;
}

void TweenAlpha::OnUpdate(float e, bool) {
  GameObject* o = gameObject();
  if (!o) return;
  float a = from + (to - from) * e;
  auto widgets = o->GetComponents<UIWidget>();
  for (UIWidget* w : widgets) w->SetAlpha(a);
  if (widgets.empty())
    if (auto* p = o->GetComponent<UIPanel>()) p->alpha = a;
}

TweenAlpha* TweenAlpha::Begin(GameObject* go, float duration, float to) {
  if (!go) {
    Log::Warning("TweenAlpha::Begin called without an object");
    return nullptr;
  }
  auto* t = go->GetComponent<TweenAlpha>();
  if (!t) t = go->AddComponent<TweenAlpha>();
  t->from = CurrentAlpha(go);
  t->to = to;
  t->Restart(duration);
  return t;
}

void TweenAlpha::VisitHandles(HandleVisitor& visit) { UITweener::VisitHandles(visit); }
