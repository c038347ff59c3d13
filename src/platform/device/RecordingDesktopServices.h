#pragma once
// Stands in for the desktop in tests and headless runs: remembers what it was asked to do
// and names a pictures folder inside the game's data folder. Launches nothing. A test can
// make any action fail.
#include <string>
#include <vector>

#include "platform/device/DesktopServices.h"

class RecordingDesktopServices : public DesktopServices {
 public:
  struct Mail {
    std::string subject, body, attachment;
  };
  std::vector<std::string> opened;
  std::vector<Mail> mails;
  std::vector<std::string> copied;
  bool openWorks = true, mailWorks = true, copyWorks = true, mailAttaches = true;

  bool Open(const std::string& fileOrLink) override;
  MailResult ComposeMail(const std::string& subject, const std::string& body, const std::string& attachment) override;
  bool CopyText(const std::string& text) override;
  /// "Pictures" inside the data folder.
  std::string PicturesFolder() override;
};
