// Any bytes at prefs.json: the store loads without crashing, what it keeps survives a save
// and a reload unchanged, and a failed read never leaves the file in place half-used.
#include <nlohmann/json.hpp>

#include "FuzzFile.h"
#include "platform/engine/Log.h"
#include "platform/engine/PreferenceKeys.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SafeFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (Log::SetEcho(false), true);
  (void)quiet;
  ClearFuzzFolder();
  ProcessState::Reset();  // every input is a run of its own
  std::string path = FuzzFolder() + "/prefs.json";
  WriteFuzzFile(path, data, size);
  PreferenceStore store(path);
  store.GetInt(PreferenceKeys::ADS_ENABLED, 0);
  store.GetInt(PreferenceKeys::SCREENSHOT_NUMBER, 0, 0, 2147483646);
  store.GetString(PreferenceKeys::ADS_ENABLED);
  if (!store.Save()) __builtin_trap();

  std::string saved, error;
  if (SafeFile::ReadStored(path, PreferenceStore::kMaxFileBytes, saved, error) != SafeFile::ReadOutcome::Read) __builtin_trap();
  nlohmann::json doc = nlohmann::json::parse(saved, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) __builtin_trap();
  PreferenceStore again(path);
  for (auto& [key, value] : doc.items()) {
    if (value.is_string() ? again.GetString(key) != store.GetString(key) : again.GetInt(key, 1) != store.GetInt(key, 2))
      __builtin_trap();
  }
  return 0;
}
