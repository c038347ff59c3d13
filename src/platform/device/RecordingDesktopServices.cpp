/*
 * Each action checks its own switch first and returns before recording, so the lists hold only
 * requests that were reported as working.
 */
#include "platform/device/RecordingDesktopServices.h"

#include "platform/engine/DataFolder.h"
#include "platform/engine/Log.h"

bool RecordingDesktopServices::Open(const std::string& fileOrLink) {
  if (!openWorks) return false;
  opened.push_back(fileOrLink);
  Log::Info("Desktop (recorded, not launched): open " + fileOrLink);
  return true;
}

DesktopServices::MailResult RecordingDesktopServices::ComposeMail(const std::string& subject, const std::string& body,
                                                            const std::string& attachment) {
  if (!mailWorks) return MailResult::Failed;
  mails.push_back({subject, body, attachment});
  Log::Info("Desktop (recorded, not launched): mail \"" + subject + "\" with " + attachment);
  // The mail is recorded with its attachment path even when mailAttaches is false; only the result
  // tells the caller the file was left out.
  return mailAttaches ? MailResult::Attached : MailResult::WithoutAttachment;
}

bool RecordingDesktopServices::CopyText(const std::string& text) {
  if (!copyWorks) return false;
  copied.push_back(text);
  return true;
}

std::string RecordingDesktopServices::PicturesFolder() { return DataFolder::File("Pictures"); }
