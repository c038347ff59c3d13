#pragma once
// The Linux desktop: files and links go to xdg-open, mails to xdg-email, the pictures folder
// comes from the user-dirs file. Helpers are started with an argument list (posix_spawnp),
// never through a shell, so no path or link can turn into a command.
#include <string>
#include <vector>

#include <sys/types.h>

#include "platform/device/DesktopServices.h"

class XdgDesktopServices : public DesktopServices {
 public:
  ~XdgDesktopServices() override;
  bool Open(const std::string& fileOrLink) override;
  bool ComposeMail(const std::string& subject, const std::string& body, const std::string& attachment) override;
  /// Through the clipboard the windowed backend installed.
  bool CopyText(const std::string& text) override;
  /// XDG_PICTURES_DIR from the user-dirs file; ~/Pictures when none is set.
  std::string PicturesFolder() override;

  /// How long a helper may take to say it failed; one still running then has started its program.
  static constexpr int kAnswerMs = 1500;

 private:
  bool Run(const std::vector<std::string>& args);
  void ReapFinished();
  std::vector<pid_t> children_;
};
