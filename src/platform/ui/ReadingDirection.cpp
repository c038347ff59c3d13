/*
 * Negates the local x of each object below a root when the language reads right to left; the root
 * stays put, and a second call would undo the first.
 */
#include "platform/ui/ReadingDirection.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Translation.h"

namespace ui {
namespace {
void Mirror(GameObject* node) {
  for (const ObjectRef& ref : node->Children()) {
    GameObject* child = ref.Get();
    if (!child) continue;
    child->localPosition.x = -child->localPosition.x;
    Mirror(child);
  }
}
}  // namespace

void MirrorForReadingDirection(GameObject* root) {
  if (Translation::RightToLeft()) Mirror(root);
}
}  // namespace ui
