#include "platform/linux/XdgDesktopServices.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "platform/linux/HelperProcess.h"
#include "platform/device/Clipboard.h"
#include "platform/linux/HelperPrograms.h"
#include "platform/linux/XdgUserDirs.h"
#include "platform/engine/Log.h"

namespace {
// A leading dash would read as an option of the helper, not as a file or link.
bool SafeOperand(const std::string& text) { return !text.empty() && text.front() != '-'; }
}  // namespace

bool XdgDesktopServices::Run(const std::vector<std::string>& args) {
  if (!HelperPrograms::Available(args[0])) return false;
  // xdg-open and xdg-email end once the desktop's program has the file or link (exit 3 or 4
  // when nothing can handle it); one that has not ended within the limit counts as failed.
  HelperProcess::Result result = HelperProcess::Run(args, HelperProcess::OpenLimitMs());
  if (!result.done) Log::Warning("Desktop: " + result.why);
  return result.done;
}

bool XdgDesktopServices::TakesAttachments(const std::string& mailtoHandler) {
  std::string name;
  for (char c : mailtoHandler) name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const char* known : {"thunderbird", "icedove", "evolution", "kmail"})
    if (name.find(known) != std::string::npos) return true;
  return false;
}

bool XdgDesktopServices::Open(const std::string& fileOrLink) {
  if (!SafeOperand(fileOrLink)) {
    Log::Warning("Desktop: refused to open \"" + fileOrLink + "\"");
    return false;
  }
  return Run({"xdg-open", fileOrLink});
}

DesktopServices::MailResult XdgDesktopServices::ComposeMail(const std::string& subject, const std::string& body,
                                                      const std::string& attachment) {
  if (!SafeOperand(attachment)) {
    Log::Warning("Desktop: refused to attach \"" + attachment + "\"");
    return MailResult::Failed;
  }
  // xdg-email hands the attachment on only to a few mail programs; the others open the mail
  // without it and still exit with 0.
  std::string handler;
  if (HelperPrograms::Available("xdg-mime")) {
    HelperProcess::Result query =
        HelperProcess::Run({"xdg-mime", "query", "default", "x-scheme-handler/mailto"}, HelperProcess::OpenLimitMs(), true);
    if (query.done) handler = query.output;
  }
  if (!Run({"xdg-email", "--utf8", "--subject", subject, "--body", body, "--attach", attachment})) return MailResult::Failed;
  if (TakesAttachments(handler)) return MailResult::Attached;
  Log::Info("Desktop: the mail program (" + (handler.empty() ? std::string("unknown") : handler.substr(0, handler.find('\n'))) +
            ") is not known to take attachments; the picture must be attached by hand");
  return MailResult::WithoutAttachment;
}

bool XdgDesktopServices::CopyText(const std::string& text) { return Clipboard::Copy(text); }

std::string XdgDesktopServices::PicturesFolder() {
  std::string folder = XdgUserDirs::Lookup("PICTURES");
  if (!folder.empty()) return folder;
  const char* home = std::getenv("HOME");
  if (!home || home[0] != '/') return "";
  return (std::filesystem::path(home) / "Pictures").string();
}
