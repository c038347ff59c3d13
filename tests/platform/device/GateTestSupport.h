#pragma once
// Reaching the grown-up gate from a test the way a grown-up does: by its keypad buttons.
#include <string>
#include <vector>

#include "platform/device/GrownUpGate.h"
#include "platform/engine/GameObject.h"

namespace gate {
inline GrownUpGate* Showing() {
  GrownUpGate* g = GrownUpGate::Instance();
  return g && g->Showing() != GrownUpGate::Page::Hidden ? g : nullptr;
}
inline bool Asking() { return Showing() && Showing()->Showing() == GrownUpGate::Page::Question; }
/// An object of the gate's card ("Close", "Digit7", "SheetPage/Mail").
inline GameObject* Part(const std::string& path) {
  GrownUpGate* g = GrownUpGate::Instance();
  return g ? g->gameObject()->FindChild(path) : nullptr;
}
/// The keys of the right answer, or of a wrong one with as many digits.
inline std::vector<GameObject*> Keys(bool right) {
  int answer = GrownUpGate::Instance()->Question().Answer();
  if (!right) answer = answer == 99 || answer == 999 ? answer - 1 : answer + 1;
  std::vector<GameObject*> keys;
  for (char digit : std::to_string(answer)) keys.push_back(Part(std::string("Digit") + digit));
  return keys;
}
}  // namespace gate
