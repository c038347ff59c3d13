#pragma once
// The Linux desktop: files and links go to xdg-open, mails to xdg-email, the pictures folder
// comes from the user-dirs file. Helpers are started with an argument list (posix_spawnp),
// never through a shell, so no path or link can turn into a command. Open and ComposeMail
// wait for their helper (at most HelperProcess::OpenLimitMs), so they are called off the
// frame thread.
#include <string>
#include <vector>

#include "platform/device/DesktopServices.h"

class XdgDesktopServices : public DesktopServices {
 public:
  bool AnswersAtOnce() const override { return false; }
  bool Open(const std::string& fileOrLink) override;
  MailResult ComposeMail(const std::string& subject, const std::string& body, const std::string& attachment) override;
  /// Through the clipboard the windowed backend installed.
  bool CopyText(const std::string& text) override;
  /// XDG_PICTURES_DIR from the user-dirs file; ~/Pictures when none is set.
  std::string PicturesFolder() override;

  /// Whether the program named by the desktop file that handles mailto links is one known to
  /// take an attachment from xdg-email (other programs get the mail without the picture).
  static bool TakesAttachments(const std::string& mailtoHandler);

 private:
  bool Run(const std::vector<std::string>& args);
};
