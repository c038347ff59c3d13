#include "platform/linux/XdgDesktopServices.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/linux/ChildProcess.h"
#include "platform/device/Clipboard.h"
#include "platform/linux/HelperPrograms.h"
#include "platform/linux/XdgUserDirs.h"
#include "platform/engine/Log.h"

namespace {
// A leading dash would read as an option of the helper, not as a file or link.
bool SafeOperand(const std::string& text) { return !text.empty() && text.front() != '-'; }
}  // namespace

XdgDesktopServices::~XdgDesktopServices() { ReapFinished(); }

void XdgDesktopServices::ReapFinished() {
  // The helpers hand over to the real program and exit; collect them so no zombie stays behind.
  std::erase_if(children_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

bool XdgDesktopServices::Run(const std::vector<std::string>& args) {
  ReapFinished();
  if (!HelperPrograms::Available(args[0])) return false;
  std::string error;
  pid_t pid = SpawnProcess(args, nullptr, &error);
  if (!pid) {
    Log::Warning("Desktop: cannot start " + args[0] + ": " + error);
    return false;
  }
  // xdg-open and xdg-email fail fast when nothing can handle the file or link (exit 3 or 4);
  // a helper still running after the wait has started a program that stays open.
  for (int waited = 0; waited < kAnswerMs; waited += 10) {
    int status = 0;
    pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) {
      if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
      Log::Warning("Desktop: " + args[0] + " could not do it (exit status " +
                   std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + ")");
      return false;
    }
    if (done < 0) return false;
    usleep(10000);
  }
  children_.push_back(pid);
  return true;
}

bool XdgDesktopServices::Open(const std::string& fileOrLink) {
  if (!SafeOperand(fileOrLink)) {
    Log::Warning("Desktop: refused to open \"" + fileOrLink + "\"");
    return false;
  }
  return Run({"xdg-open", fileOrLink});
}

bool XdgDesktopServices::ComposeMail(const std::string& subject, const std::string& body,
                                     const std::string& attachment) {
  if (!SafeOperand(attachment)) {
    Log::Warning("Desktop: refused to attach \"" + attachment + "\"");
    return false;
  }
  return Run({"xdg-email", "--utf8", "--subject", subject, "--body", body, "--attach", attachment});
}

bool XdgDesktopServices::CopyText(const std::string& text) { return Clipboard::Copy(text); }

std::string XdgDesktopServices::PicturesFolder() {
  std::string folder = XdgUserDirs::Lookup("PICTURES");
  if (!folder.empty()) return folder;
  const char* home = std::getenv("HOME");
  if (!home || home[0] != '/') return "";
  return (std::filesystem::path(home) / "Pictures").string();
}
