#pragma once
// Lays a paragraph out for drawing: picks a font per run of characters, resolves each run's
// reading direction (Arabic right to left, Latin left to right, punctuation and spaces
// following their neighbours), wraps at spaces and orders each line's runs for the eye.
// Pure: fonts are reached through the callbacks, so the layout is tested without SDL.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace textlayout {

enum class Direction { LeftToRight, RightToLeft };

struct Run {
  std::string utf8;
  int font = 0;  // index into the font chain
  Direction direction = Direction::LeftToRight;
  int x = 0, width = 0;  // placed on its line, in pixels
};

struct Line {
  std::vector<Run> runs;  // in drawing order, left to right
  int width = 0;
};

struct Paragraphs {
  std::vector<Line> lines;
  Direction direction = Direction::LeftToRight;  // of the first strong character
  std::vector<uint32_t> missing;                 // characters no font in the chain draws
};

struct Fonts {
  int count = 0;
  std::function<bool(int font, uint32_t codepoint)> provides;
  std::function<int(int font, const std::string& utf8, Direction direction)> measure;
};

/// The characters of UTF-8 text; a broken sequence reads as U+FFFD.
std::vector<uint32_t> DecodeUtf8(const std::string& utf8);
/// Whether the character belongs to a right-to-left script (Hebrew, Arabic and their forms).
bool IsRightToLeft(uint32_t codepoint);

/// Lays `utf8` out at `wrapWidth` pixels (0: only line breaks wrap). Lines of a right-to-left
/// paragraph are meant to be aligned right.
Paragraphs Layout(const std::string& utf8, int wrapWidth, const Fonts& fonts);

}  // namespace textlayout
