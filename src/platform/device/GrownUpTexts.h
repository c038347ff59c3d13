#pragma once
// Every text the grown-up gate and the share sheet show, in one place so they can be
// translated together (each is shown through Tr). Kept short: the gate itself speaks in
// digits and icons.
#include "platform/engine/Translation.h"

namespace GrownUpTexts {
inline constexpr const char* kGateTitle = TrNoop("For grown-ups");
inline constexpr const char* kToOpenStore = TrNoop("To open the store, solve this:");
inline constexpr const char* kToWriteMail = TrNoop("To write us a mail, solve this:");
inline constexpr const char* kToOpenWebPage = TrNoop("To open a web page, solve this:");
inline constexpr const char* kToShare = TrNoop("To share the picture, solve this:");
inline constexpr const char* kToDeletePhoto = TrNoop("To delete this photo, solve this:");
inline constexpr const char* kLinkOpening = TrNoop("Opening...");
inline constexpr const char* kLinkFailed = TrNoop("This link could not be opened here.");
inline constexpr const char* kShareTitle = TrNoop("Share the picture");
inline constexpr const char* kShareMail = TrNoop("Mail");
inline constexpr const char* kShareFolder = TrNoop("Folder");
inline constexpr const char* kShareCopy = TrNoop("Copy path");
inline constexpr const char* kMailStarted = TrNoop("The mail program is opening.");
inline constexpr const char* kMailFailed = TrNoop("No mail program could be started.");
inline constexpr const char* kMailOpening = TrNoop("Starting the mail program...");
inline constexpr const char* kMailWithoutPicture =
    TrNoop("The mail program cannot take the picture. Open the folder to attach it.");
inline constexpr const char* kFolderOpening = TrNoop("Opening the folder...");
inline constexpr const char* kStillWorking = TrNoop("Still working on it, one moment.");
inline constexpr const char* kFolderStarted = TrNoop("The folder is opening.");
inline constexpr const char* kFolderFailed = TrNoop("The folder could not be opened.");
inline constexpr const char* kCopied = TrNoop("The picture's path is copied.");
inline constexpr const char* kCopyFailed = TrNoop("The path could not be copied.");
// Failures a grown-up must act on, shown on the card without a question.
inline constexpr const char* kNoPicturesFolder = TrNoop("The photo could not be saved: there is no pictures folder.");
inline constexpr const char* kPhotoNotSaved =
    TrNoop("The photo could not be saved in %s. Please check that this folder can be written.");
inline constexpr const char* kDeleteFailed = TrNoop("This photo could not be moved to the trash.");
}  // namespace GrownUpTexts
