/*
 * Turns UTF-8 text into lines of runs that each have a font, a direction and a place. Layout()
 * decodes the text, takes one direction for all of it from the first strong character, and hands
 * each stretch between line breaks to LayParagraph(). There characters are classified, neutrals
 * get a direction, fonts are chosen, words are wrapped, and each finished line is put in visual
 * order. Directions and fonts must be settled before Runs() cuts the text, because a change in
 * either starts a new run. Lines and missing characters gather in the one Paragraphs result.
 */
#include "platform/sdl/TextLayout.h"

#include <algorithm>

namespace textlayout {
namespace {

// Left and Right are strong and impose their direction; Neutral borrows one from its surroundings.
enum class Kind { Left, Right, Neutral };

Kind KindOf(uint32_t c) {
  if (IsRightToLeft(c)) return Kind::Right;
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return Kind::Left;
  // After the ASCII letters and digits, what remains below 0xC0 is controls, punctuation and
  // symbols. 0xD7 and 0xF7 are the signs × and ÷ among the accented letters. The replacement
  // character is neutral, so a broken byte does not decide the text's direction.
  if (c < 0xC0 || (c >= 0x2000 && c <= 0x2BFF) || c == 0xD7 || c == 0xF7 || c == 0xFFFD) return Kind::Neutral;
  return Kind::Left;  // letters of the other scripts we ship read left to right
}

Direction DirectionOf(Kind k) { return k == Kind::Right ? Direction::RightToLeft : Direction::LeftToRight; }

void AppendUtf8(std::string& out, uint32_t c) {
  // The inverse of DecodeUtf8(), which lets no surrogates or values above 0x10FFFF through, so
  // none are checked for here. U+00E9 takes the two-byte branch and becomes C3 A9.
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xC0 | (c >> 6));
    out += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xF0 | (c >> 18));
    out += char(0x80 | ((c >> 12) & 0x3F));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
}

// One decoded character. Direction and font hold placeholders until ResolveDirections() and
// ChooseFonts() have run.
struct Char {
  uint32_t code;
  Direction direction;
  int font;
};

// Neutrals take the direction of the strong characters around them when both agree,
// otherwise the paragraph's.
void ResolveDirections(std::vector<Char>& chars, const std::vector<Kind>& kinds, Direction paragraph) {
  size_t i = 0;
  while (i < chars.size()) {
    if (kinds[i] != Kind::Neutral) {
      chars[i].direction = DirectionOf(kinds[i]);
      ++i;
      continue;
    }
    size_t end = i;
    while (end < chars.size() && kinds[end] == Kind::Neutral) ++end;
    // The neutral stretch is taken whole, so the character before it is strong and already
    // resolved. The ends of the text count as the paragraph's direction. In a left-to-right
    // paragraph a space between two Arabic letters goes right to left, but between an Arabic and a
    // Latin letter it goes left to right.
    const Direction before = i == 0 ? paragraph : chars[i - 1].direction;
    const Direction after = end == chars.size() ? paragraph : DirectionOf(kinds[end]);
    for (size_t k = i; k < end; ++k) chars[k].direction = before == after ? before : paragraph;
    i = end;
  }
}

void ChooseFonts(std::vector<Char>& chars, const std::vector<Kind>& kinds, const Fonts& fonts,
                 std::vector<uint32_t>& missing) {
  for (size_t i = 0; i < chars.size(); ++i) {
    Char& ch = chars[i];
    // Spaces and punctuation stay in their neighbour's font, so runs are not cut for them.
    if (kinds[i] == Kind::Neutral && i > 0 && fonts.provides(chars[i - 1].font, ch.code)) {
      ch.font = chars[i - 1].font;
      continue;
    }
    ch.font = -1;
    // Fonts are tried in chain order and the first that has the character wins.
    for (int f = 0; f < fonts.count && ch.font < 0; ++f)
      if (fonts.provides(f, ch.code)) ch.font = f;
    if (ch.font < 0) {
      // No font has it: the first one stands in so the character still belongs to a run, and its
      // code is reported once for the whole text.
      ch.font = 0;
      if (std::find(missing.begin(), missing.end(), ch.code) == missing.end()) missing.push_back(ch.code);
    }
  }
}

// Cuts characters into runs of one font and one direction.
std::vector<Run> Runs(const std::vector<Char>& chars, size_t begin, size_t end, const Fonts& fonts) {
  std::vector<Run> runs;
  for (size_t i = begin; i < end; ++i) {
    const Char& ch = chars[i];
    if (runs.empty() || runs.back().font != ch.font || runs.back().direction != ch.direction)
      runs.push_back(Run{"", ch.font, ch.direction, 0, 0});
    AppendUtf8(runs.back().utf8, ch.code);
  }
  // Measured once the run is complete, as a whole string, since shaping and kerning can make it
  // differ from the sum of its characters.
  for (Run& run : runs) run.width = fonts.measure(run.font, run.utf8, run.direction);
  return runs;
}

// Visual order of one line: runs against the paragraph's direction are reversed as groups,
// then a right-to-left line is reversed whole.
Line Order(std::vector<Run> runs, Direction paragraph) {
  // In a right-to-left paragraph, runs R1 L1 L2 R2 first become R1 L2 L1 R2 and then, reversed
  // whole, R2 L1 L2 R1: the Latin pair still reads left to right.
  const Direction against =
      paragraph == Direction::RightToLeft ? Direction::LeftToRight : Direction::RightToLeft;
  for (size_t i = 0; i < runs.size();) {
    size_t end = i;
    while (end < runs.size() && runs[end].direction == against) ++end;
    std::reverse(runs.begin() + long(i), runs.begin() + long(end));
    // A run in the paragraph's own direction makes an empty group, so step over it or the loop
    // would not advance.
    i = end == i ? i + 1 : end;
  }
  if (paragraph == Direction::RightToLeft) std::reverse(runs.begin(), runs.end());
  Line line;
  for (Run& run : runs) {
    // Positions are given after reordering, so x grows from left to right on the line.
    run.x = line.width;
    line.width += run.width;
  }
  line.runs = std::move(runs);
  return line;
}

void LayParagraph(const std::vector<uint32_t>& codes, int wrapWidth, const Fonts& fonts, Paragraphs& out) {
  std::vector<Kind> kinds;
  std::vector<Char> chars;
  for (uint32_t c : codes) {
    kinds.push_back(KindOf(c));
    chars.push_back({c, out.direction, 0});
  }
  ResolveDirections(chars, kinds, out.direction);
  ChooseFonts(chars, kinds, fonts, out.missing);

  // Greedy wrapping at spaces; a word wider than the line stands on a line of its own.
  std::vector<Run> line;
  int lineWidth = 0;
  size_t i = 0;
  // The bound includes the end, so an empty paragraph passes through once and still yields one
  // empty line, keeping blank lines in the text.
  while (i <= chars.size()) {
    size_t wordEnd = i;
    while (wordEnd < chars.size() && chars[wordEnd].code != ' ') ++wordEnd;
    std::vector<Run> word = Runs(chars, i, wordEnd, fonts);
    int wordWidth = 0;
    for (const Run& r : word) wordWidth += r.width;
    // Past the first word, i stands just after a space, so the separator is at i - 1. It is kept
    // apart from the word because a wrap drops it.
    std::vector<Run> space = i > 0 ? Runs(chars, i - 1, i, fonts) : std::vector<Run>{};
    const int spaceWidth = space.empty() ? 0 : space.front().width;
    // With a wrap width of 100, a line of 60, a space of 5 and a word of 35 fit exactly; a word of
    // 40 makes 105 and moves to the next line. On an empty line neither branch runs, so leading
    // spaces vanish and an overlong word is accepted.
    if (!line.empty() && wrapWidth > 0 && lineWidth + spaceWidth + wordWidth > wrapWidth) {
      out.lines.push_back(Order(std::move(line), out.direction));
      // The line was moved from; clearing it gives a known empty state before it is filled again.
      line.clear();
      lineWidth = 0;
    } else if (!line.empty()) {
      line.insert(line.end(), space.begin(), space.end());
      lineWidth += spaceWidth;
    }
    line.insert(line.end(), word.begin(), word.end());
    lineWidth += wordWidth;
    i = wordEnd + 1;
  }
  out.lines.push_back(Order(std::move(line), out.direction));
}

}  // namespace

bool IsRightToLeft(uint32_t c) {
  return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

std::vector<uint32_t> DecodeUtf8(const std::string& utf8) {
  std::vector<uint32_t> codes;
  for (size_t i = 0; i < utf8.size();) {
    const unsigned char lead = static_cast<unsigned char>(utf8[i]);
    // The lead byte's high bits tell how many bytes follow; -1 marks a stray continuation byte or
    // an invalid lead. E2 82 AC has two followers: 0x2 grows to 0x82 and then to 0x20AC.
    int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    uint32_t code = extra == 0 ? lead : extra == 1 ? (lead & 0x1F) : extra == 2 ? (lead & 0x0F) : (lead & 0x07);
    // Checked before the followers are read, so a sequence cut off by the end of the text is not
    // read past it.
    bool ok = extra >= 0 && i + size_t(extra) < utf8.size();
    for (int k = 1; ok && k <= extra; ++k) {
      const unsigned char next = static_cast<unsigned char>(utf8[i + size_t(k)]);
      ok = (next & 0xC0) == 0x80;
      code = (code << 6) | (next & 0x3F);
    }
    if (!ok || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
      codes.push_back(0xFFFD);
      // Skips one byte and tries again, so good text after the damage survives. E2 82 followed by
      // "A" gives two replacement characters and then the A.
      ++i;
      continue;
    }
    codes.push_back(code);
    i += size_t(extra) + 1;
  }
  return codes;
}

Paragraphs Layout(const std::string& utf8, int wrapWidth, const Fonts& fonts) {
  Paragraphs out;
  const std::vector<uint32_t> codes = DecodeUtf8(utf8);
  for (uint32_t c : codes)
    if (KindOf(c) != Kind::Neutral) {
      out.direction = DirectionOf(KindOf(c));
      break;
    }
  std::vector<uint32_t> paragraph;
  // The end counts as a last line break: empty text gives one empty line, and "a\n" gives two
  // lines.
  for (size_t i = 0; i <= codes.size(); ++i) {
    if (i < codes.size() && codes[i] != '\n') {
      paragraph.push_back(codes[i]);
      continue;
    }
    LayParagraph(paragraph, wrapWidth, fonts, out);
    paragraph.clear();
  }
  return out;
}

}  // namespace textlayout
