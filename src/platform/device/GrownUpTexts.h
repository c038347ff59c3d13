#pragma once
// Every text the grown-up gate and the share sheet show, in one place so they can be
// translated together. Kept short: the gate itself speaks in digits and icons.
namespace GrownUpTexts {
inline constexpr const char* kGateTitle = "For grown-ups";
inline constexpr const char* kLinkFailed = "This link could not be opened here.";
inline constexpr const char* kShareTitle = "Share the picture";
inline constexpr const char* kShareMail = "Mail";
inline constexpr const char* kShareFolder = "Folder";
inline constexpr const char* kShareCopy = "Copy path";
inline constexpr const char* kMailStarted = "The mail program is opening.";
inline constexpr const char* kMailFailed = "No mail program could be started.";
inline constexpr const char* kFolderStarted = "The folder is opening.";
inline constexpr const char* kFolderFailed = "The folder could not be opened.";
inline constexpr const char* kCopied = "The picture's path is copied.";
inline constexpr const char* kCopyFailed = "The path could not be copied.";
}  // namespace GrownUpTexts
