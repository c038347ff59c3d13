#pragma once
// The dressing pictures the add-on panel cycles and the eating panel shows again: a folder
// prefix plus the choice's number, so a number picked on one screen names the same picture
// on the other.
#include <string>

namespace ServingPictures {
inline constexpr const char* DRINKS = "Drinks/";
inline constexpr const char* FRIES = "Fries/";
inline constexpr const char* TABLE = "Table/";
inline constexpr const char* BG = "BG/";
inline constexpr int DRINK_COUNT = 5;
inline constexpr int FRIES_COUNT = 4;
inline constexpr int TABLE_COUNT = 4;
inline constexpr int BG_COUNT = 5;

/// "Drinks/" + 3 gives "Drinks/3": decimal, no leading zeros.
inline std::string Path(const char* prefix, int number) { return prefix + std::to_string(number); }
}  // namespace ServingPictures
