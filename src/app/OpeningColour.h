#pragma once
// The colour the window opens in, shown until the first screen's pictures are made: the
// backdrop every first screen stands on, averaged, so what follows grows out of it.
#include <optional>
#include <string>

#include "platform/engine/Math.h"

namespace OpeningColour {
/// The average of `picture` (black when it cannot be made: Resources says so) under `veil`.
Color Of(const std::string& picture, std::optional<Color> veil);
/// The game's: the menu backdrop, under the consent screen's dim unless an answer is stored
/// (then the consent screen hands over before its first frame is drawn and the menu comes
/// first).
Color ForGame();
}  // namespace OpeningColour
