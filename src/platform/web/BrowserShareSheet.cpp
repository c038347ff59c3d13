/*
 * Puts a heading, a download tile, an optional share tile and a status line on a page, then
 * answers presses on the tiles. Fill builds the widgets once and afterwards only replaces the
 * stored request. The handlers read that request when pressed, so the same buttons serve whichever
 * picture was set last. Both handlers pass their result to Say, which writes it on the status
 * label and in the log.
 */
#include "platform/web/BrowserShareSheet.h"

#include "platform/device/GrownUpCardKit.h"
#include "platform/device/GrownUpTexts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Translation.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/WidgetKit.h"
#include "platform/web/BrowserPage.h"


namespace {
constexpr const char* kDownload = TrNoop("Download");
constexpr const char* kShare = TrNoop("Share");
constexpr const char* kDownloaded = TrNoop("The picture is downloading.");
constexpr const char* kDownloadFailed = TrNoop("The picture could not be downloaded.");
constexpr const char* kShareOpened = TrNoop("The share sheet is opening.");
constexpr const char* kShareFailed = TrNoop("The picture could not be shared.");
}  // namespace

void BrowserShareSheet::Fill(GameObject* page, const ShareRequest& request) {
  if (!page) return;
  // The component doubles as the mark that this page is already built; without the check a second
  // call would stack another set of widgets on the first.
  auto* sheet = page->GetComponent<BrowserShareSheet>();
  if (!sheet) {
    sheet = page->AddComponent<BrowserShareSheet>();
    ui::Label(page, "Heading", Tr(GrownUpTexts::kShareTitle), {0, 150}, 44, 640, ui::palette::kInk, 3, true);
    const Vector2 tile{260, 150};
    bool canShare = BrowserPage::CanShareFiles();
    // With sharing, the tiles' centres are 300 apart and each is 260 wide, which leaves a gap of
    // 40; alone, the download tile moves to the middle.
    GrownUpCardKit::TileButton(page, "Download", Tr(kDownload), {canShare ? -150.0f : 0.0f, -10}, tile, 32,
                               Binding::Of(sheet, &BrowserShareSheet::OnDownload));
    if (canShare)
      GrownUpCardKit::TileButton(page, "Share", Tr(kShare), {150, -10}, tile, 32, Binding::Of(sheet, &BrowserShareSheet::OnShare));
    sheet->status = ui::Label(page, "Status", "", {0, -180}, 32, 700, ui::palette::kInk, 3);
  }
  sheet->request = request;
  // Clears the outcome of an earlier request, which would otherwise seem to belong to the new
  // picture.
  if (UILabel* label = sheet->status.Get()) label->text.clear();
}

void BrowserShareSheet::Say(bool worked, const char* workedText, const char* failedText) {
  if (UILabel* label = status.Get()) label->text = Tr(worked ? workedText : failedText);
  // The log takes the text before Tr, so it reads the same in whatever language the sheet is
  // shown.
  Log::Info(std::string("Share sheet: ") + (worked ? workedText : failedText));
}

void BrowserShareSheet::OnDownload() {
  Say(BrowserPage::Download(request.mediaPath, "Zestora.png"), kDownloaded, kDownloadFailed);
}

void BrowserShareSheet::OnShare() {
  Say(BrowserPage::ShareFile(request.mediaPath, request.subject, request.message), kShareOpened, kShareFailed);
}

void BrowserShareSheet::VisitHandles(HandleVisitor& visit) { visit(status); }
