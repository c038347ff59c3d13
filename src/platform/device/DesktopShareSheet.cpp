/*
 * Builds the share sheet once per page and runs its three actions. Fill stores the request that
 * the buttons later read. Mail and folder check the gate, show a progress text, start a HelperJob
 * and give it to the gate to await; the callback then replaces that text with the result through
 * Say. Copying answers directly, without a job.
 */
#include "platform/device/DesktopShareSheet.h"

#include <filesystem>

#include "platform/device/DesktopServices.h"
#include "platform/device/GrownUpCardKit.h"
#include "platform/device/GrownUpGate.h"
#include "platform/device/GrownUpTexts.h"
#include "platform/device/HelperJob.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/FocusStart.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/ReadingDirection.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/WidgetKit.h"


DesktopShareSheet* DesktopShareSheet::Fill(GameObject* page, const ShareRequest& request) {
  if (!page) return nullptr;
  auto* sheet = page->GetComponent<DesktopShareSheet>();
  // The component marks a page as already built, so a second Fill adds no second set of buttons
  // and only swaps the request.
  if (!sheet) {
    sheet = page->AddComponent<DesktopShareSheet>();
    ui::Label(page, "Heading", Tr(GrownUpTexts::kShareTitle), {0, 150}, 44, 640, ui::palette::kInk, 3, true);
    const Vector2 tile{230, 150};
    // Past the question, keys and controllers start on the first way to share.
    GrownUpCardKit::TileButton(page, "Mail", Tr(GrownUpTexts::kShareMail), {-250, -10}, tile, 32,
                               Binding::Of(sheet, &DesktopShareSheet::OnMail))
        ->gameObject()
        ->AddComponent<FocusStart>();
    GrownUpCardKit::TileButton(page, "Folder", Tr(GrownUpTexts::kShareFolder), {0, -10}, tile, 32,
                               Binding::Of(sheet, &DesktopShareSheet::OnFolder));
    GrownUpCardKit::TileButton(page, "CopyPath", Tr(GrownUpTexts::kShareCopy), {250, -10}, tile, 32,
                               Binding::Of(sheet, &DesktopShareSheet::OnCopy));
    sheet->status = ui::Label(page, "Status", "", {0, -180}, 32, 700, ui::palette::kInk, 3);
    // Runs after the last widget is made, and only with the build, so a refilled page is not
    // mirrored again.
    ui::MirrorForReadingDirection(page);
  }
  sheet->request = request;
  // Clears the result of an earlier share, which would otherwise seem to belong to this request.
  if (UILabel* label = sheet->status.Get()) label->text.clear();
  return sheet;
}

void DesktopShareSheet::Say(bool worked, const char* workedText, const char* failedText) {
  if (UILabel* label = status.Get()) label->text = Tr(worked ? workedText : failedText);
  // The log line takes failedText as passed in, without Tr.
  if (!worked) Log::Warning(std::string("Share sheet: ") + failedText);
}

// Not a plain query: when it returns true it has also replaced the status text.
bool DesktopShareSheet::Busy() {
  GrownUpGate* gate = GrownUpGate::Instance();
  if (!gate || !gate->Waiting()) return false;
  // One action at a time: a second tap while the helper works is told, not run twice.
  if (UILabel* label = status.Get()) label->text = Tr(GrownUpTexts::kStillWorking);
  return true;
}

void DesktopShareSheet::OnMail() {
  GrownUpGate* gate = GrownUpGate::Instance();
  // Busy is asked before the status is set, so its still-working text is not overwritten by a
  // refused tap.
  if (!gate || Busy()) return;
  if (UILabel* label = status.Get()) label->text = Tr(GrownUpTexts::kMailOpening);
  std::shared_ptr<DesktopServices> desktop = DesktopServices::Shared();
  // The job's outcome carries only success or failure, so the three-way result travels in this
  // shared value. It starts as Failed, so a job that ends without storing a result reads as a
  // failure.
  auto attached = std::make_shared<DesktopServices::MailResult>(DesktopServices::MailResult::Failed);
  // The job owns copies of the services pointer and the request, so neither a replaced desktop nor
  // a refilled sheet changes what it works on.
  auto job = HelperJob::Start(
      [desktop, attached, r = request] {
        *attached = desktop->ComposeMail(r.subject, r.message, r.mediaPath);
        return HelperJob::Outcome{*attached != DesktopServices::MailResult::Failed, {}};
      },
      desktop->AnswersAtOnce());
  // The sheet may be gone when the job ends; the handle then gives null and the callback returns,
  // where a captured this would dangle.
  Ref<DesktopShareSheet> self(this);
  gate->Await(job, [self, attached](bool) {
    DesktopShareSheet* sheet = self.Get();
    if (!sheet) return;
    // The mail did open here, but it is reported as not worked, so the text about the missing
    // picture is shown and a warning logged.
    if (*attached == DesktopServices::MailResult::WithoutAttachment)
      sheet->Say(false, GrownUpTexts::kMailStarted, GrownUpTexts::kMailWithoutPicture);
    else
      sheet->Say(*attached == DesktopServices::MailResult::Attached, GrownUpTexts::kMailStarted, GrownUpTexts::kMailFailed);
  });
}

void DesktopShareSheet::OnFolder() {
  GrownUpGate* gate = GrownUpGate::Instance();
  if (!gate || Busy()) return;
  // A mediaPath of "album/a.png" gives "album"; a bare "a.png" has no parent, so the failure is
  // told at once and no job starts.
  std::string folder = std::filesystem::path(request.mediaPath).parent_path().string();
  if (folder.empty()) {
    Say(false, GrownUpTexts::kFolderStarted, GrownUpTexts::kFolderFailed);
    return;
  }
  if (UILabel* label = status.Get()) label->text = Tr(GrownUpTexts::kFolderOpening);
  std::shared_ptr<DesktopServices> desktop = DesktopServices::Shared();
  auto job = HelperJob::Start([desktop, folder] { return HelperJob::Outcome{desktop->Open(folder), {}}; },
                              desktop->AnswersAtOnce());
  Ref<DesktopShareSheet> self(this);
  gate->Await(job, [self](bool opened) {
    if (DesktopShareSheet* sheet = self.Get()) sheet->Say(opened, GrownUpTexts::kFolderStarted, GrownUpTexts::kFolderFailed);
  });
}

void DesktopShareSheet::OnCopy() {
  Say(DesktopServices::Current().CopyText(request.mediaPath), GrownUpTexts::kCopied, GrownUpTexts::kCopyFailed);
}

void DesktopShareSheet::VisitHandles(HandleVisitor& visit) { visit(status); }
