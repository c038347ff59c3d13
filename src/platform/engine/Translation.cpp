/*
 * Chooses a message catalogue and looks texts up in it, falling back to the message itself. Choose
 * has ChooseLanguage weigh the sources against the codes from Available, loads the matching file
 * and only then records the language; SetLanguage takes the same path with a single source. The
 * result lives in one shared state that Get, and through it Tr and TrFormat, reads on each call.
 */
#include "platform/engine/Translation.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/engine/Log.h"
#include "platform/engine/MessageCatalogue.h"
#include "platform/engine/ProcessState.h"

namespace fs = std::filesystem;

namespace {
struct ShownLanguage {
  std::string language;
  MessageCatalogue catalogue;
  std::string localeFolder;
};

ShownLanguage& Current() { return ProcessState::Get<ShownLanguage>(); }

std::string CataloguePath(const std::string& folder, const std::string& code) {
  return (fs::path(folder) / code / "LC_MESSAGES" / (std::string(Translation::kDomain) + ".mo")).string();
}

std::string FolderBesideExecutable() {
  std::error_code error;
  const fs::path exe = fs::read_symlink("/proc/self/exe", error);
  if (error) return "";
  const fs::path dir = exe.parent_path();
  // The installed layout is tried first. Normalising turns /opt/game/bin/../share/locale into
  // /opt/game/share/locale.
  for (const fs::path& candidate : {dir / ".." / "share" / "locale", dir / "locale"})
    if (fs::is_directory(candidate, error)) return candidate.lexically_normal().string();
  return "";
}
}  // namespace

std::string Translation::LocaleFolder() {
  ShownLanguage& s = Current();
  // A failed search leaves the folder empty, so the next call searches again; setting an empty
  // folder likewise brings the search back.
  if (s.localeFolder.empty()) s.localeFolder = FolderBesideExecutable();
  return s.localeFolder;
}

void Translation::SetLocaleFolder(const std::string& folder) { Current().localeFolder = folder; }

std::vector<std::string> Translation::Available() {
  std::vector<std::string> codes;
  const std::string folder = LocaleFolder();
  std::error_code error;
  if (folder.empty() || !fs::is_directory(folder, error)) return codes;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    const std::string code = entry.path().filename().string();
    // A folder counts only if it holds a catalogue file, so stray entries are not offered as
    // languages.
    if (fs::is_regular_file(CataloguePath(folder, code), error)) codes.push_back(code);
  }
  std::sort(codes.begin(), codes.end());
  return codes;
}

std::string Translation::SetLanguage(const std::string& code) {
  LanguageSources sources;
  sources.settings = code.empty() ? "en" : code;
  return Choose(sources);
}

std::string Translation::Choose(const LanguageSources& sources) {
  ShownLanguage& s = Current();
  const LanguageChoice choice = ChooseLanguage(sources, Available());
  // Cleared before anything can fail, so the early returns below leave English and not the
  // previous language.
  s.language.clear();
  s.catalogue = MessageCatalogue();
  if (!choice.warning.empty()) Log::Warning(choice.warning);
  if (choice.code.empty()) return "";
  std::string error;
  if (!s.catalogue.Load(CataloguePath(LocaleFolder(), choice.code), error)) {
    Log::Warning("Cannot read the " + choice.code + " translation (" + error + "); the game speaks English");
    return "";
  }
  s.language = choice.code;
  return s.language;
}

const std::string& Translation::Language() { return Current().language; }

std::string Translation::LanguageTag() {
  std::string tag = Current().language.empty() ? "en" : Current().language;
  std::replace(tag.begin(), tag.end(), '_', '-');
  return tag;
}

bool Translation::RightToLeft() {
  // Only the part before '_' counts, so "ar_EG" is compared as "ar". Without a '_' find gives npos
  // and the whole code is kept.
  const std::string language = Current().language.substr(0, Current().language.find('_'));
  for (const char* rtl : {"ar", "he", "fa", "ur"})
    if (language == rtl) return true;
  return false;
}

const MessageCatalogue& Translation::Catalogue() { return Current().catalogue; }

std::string Translation::Get(std::string_view msgid) {
  const std::string* found = Current().catalogue.Find(msgid);
  return found ? *found : std::string(msgid);
}

std::string TrFormat(std::string_view msgid, std::string_view argument) {
  std::string text = Tr(msgid);
  // Only the first "%s" is replaced, and one inside `argument` stays as it is. A translation
  // without it comes back unchanged.
  const auto at = text.find("%s");
  if (at != std::string::npos) text.replace(at, 2, argument);
  return text;
}
