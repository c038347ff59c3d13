#include "platform/device/PhotoBin.h"

#include <filesystem>

#include "platform/web/BrowserPage.h"

// The page has no trash to put things back from: the photo leaves the browser's storage.
std::string PhotoBin::Discard(const std::string& file, std::string& error) {
  std::error_code why;
  if (!std::filesystem::remove(file, why)) {
    error = why ? why.message() : "no such file";
    return {};
  }
  BrowserPage::Persist();
  return "deleted from the browser's storage";
}
