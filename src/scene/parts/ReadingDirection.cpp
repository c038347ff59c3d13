/*
 * Passes a popup's root to the platform UI's mirroring function.
 */
#include "scene/parts/ReadingDirection.h"

#include "platform/ui/ReadingDirection.h"

namespace parts {
void MirrorForReadingDirection(GameObject* root) { ui::MirrorForReadingDirection(root); }
}  // namespace parts
