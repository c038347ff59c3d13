#pragma once
// What the game asks of the desktop it runs on: open a file or link with the desktop's own
// program, start a mail with a picture attached, put text on the clipboard, and name the
// user's pictures folder. The game starts with the recording stand-in, so tests and headless
// runs never launch anything; the windowed app installs the real one.
#include <memory>
#include <string>

class DesktopServices {
 public:
  enum class MailResult { Failed, Attached, WithoutAttachment };

  virtual ~DesktopServices() = default;
  /// Whether Open and ComposeMail answer at once (a stand-in); otherwise they wait for a helper
  /// program and are called off the frame thread (HelperJob).
  virtual bool AnswersAtOnce() const { return true; }
  /// Hands a file path or a link to the desktop's opener; true only when it said it opened it.
  virtual bool Open(const std::string& fileOrLink) = 0;
  /// Opens a new mail in the desktop's mail program with `attachment`; WithoutAttachment when
  /// the mail opened but its program is not one known to take attachments.
  virtual MailResult ComposeMail(const std::string& subject, const std::string& body, const std::string& attachment) = 0;
  /// Puts `text` on the clipboard.
  virtual bool CopyText(const std::string& text) = 0;
  /// The user's pictures folder (absolute), or empty when there is none to name.
  virtual std::string PicturesFolder() = 0;

  static DesktopServices& Current();
  /// The installed services, for a job that may outlive their replacement.
  static std::shared_ptr<DesktopServices> Shared();
  /// Installs the services (nullptr: back to the recording stand-in).
  static void SetCurrent(std::unique_ptr<DesktopServices> services);
};
