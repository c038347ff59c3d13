#pragma once
// Speaks a language for one test and English again afterwards.
#include <string>

#include "platform/engine/Translation.h"

class SpokenLanguage {
 public:
  explicit SpokenLanguage(const std::string& code) { used = Translation::SetLanguage(code); }
  ~SpokenLanguage() { Translation::SetLanguage(""); }
  SpokenLanguage(const SpokenLanguage&) = delete;
  SpokenLanguage& operator=(const SpokenLanguage&) = delete;
  std::string used;
};
