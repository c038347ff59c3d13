#pragma once
// The Linux desktop: files and links go to xdg-open, the pictures folder comes from
// xdg-user-dir. Both are started with an argument list (posix_spawnp), never through a
// shell, so no path or link can turn into a command.
#include <string>
#include <vector>

#include <sys/types.h>

#include "platform/device/DesktopServices.h"

class XdgDesktopServices : public DesktopServices {
 public:
  ~XdgDesktopServices() override;
  bool Open(const std::string& fileOrLink) override;
  /// `xdg-user-dir PICTURES`; when that is missing or only names the home folder, ~/Pictures.
  std::string PicturesFolder() override;

 private:
  void ReapFinished();
  std::vector<pid_t> children_;
};
