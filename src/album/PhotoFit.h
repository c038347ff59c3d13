#pragma once
// Finds where a whole photo is shown largest: the screen less its buttons, either under a row
// of buttons or beside a column of them, whichever leaves the photo's shape more room.
#include <vector>

#include "platform/engine/Math.h"

namespace album {
/// The rect of a picture `picture` units big (only its shape counts), grown or shrunk to be as
/// large as it can be with a border `border` wide all around it, inside the screen `screen`
/// units big (centred on the origin) less `edgeMargin`, and off every rect in `buttons`, in a
/// free area across the line y = `preferred.y`. It is centred on `preferred.x`, and as near
/// `preferred.y` as the room allows. Without any room at all, an empty rect at `preferred`.
Rect FitPhoto(Vector2 picture, Vector2 screen, const std::vector<Rect>& buttons, float border, float edgeMargin,
              Vector2 preferred);
}  // namespace album
