#include "platform/device/DesktopShareSheet.h"

#include <filesystem>

#include "platform/device/DesktopServices.h"
#include "platform/device/GrownUpCardKit.h"
#include "platform/device/GrownUpTexts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/FocusStart.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"

namespace kit = GrownUpCardKit;

DesktopShareSheet* DesktopShareSheet::Fill(GameObject* page, const ShareRequest& request) {
  if (!page) return nullptr;
  auto* sheet = page->GetComponent<DesktopShareSheet>();
  if (!sheet) {
    sheet = page->AddComponent<DesktopShareSheet>();
    kit::Label(page, "Heading", Tr(GrownUpTexts::kShareTitle), {0, 150}, 44, 640, 3, true);
    const Vector2 tile{230, 150};
    // Past the question, keys and controllers start on the first way to share.
    kit::TileButton(page, "Mail", Tr(GrownUpTexts::kShareMail), {-250, -10}, tile, 32,
                    Binding::Of(sheet, &DesktopShareSheet::OnMail))
        ->gameObject()
        ->AddComponent<FocusStart>();
    kit::TileButton(page, "Folder", Tr(GrownUpTexts::kShareFolder), {0, -10}, tile, 32,
                    Binding::Of(sheet, &DesktopShareSheet::OnFolder));
    kit::TileButton(page, "CopyPath", Tr(GrownUpTexts::kShareCopy), {250, -10}, tile, 32,
                    Binding::Of(sheet, &DesktopShareSheet::OnCopy));
    sheet->status = kit::Label(page, "Status", "", {0, -180}, 32, 700, 3);
  }
  sheet->request = request;
  if (UILabel* label = sheet->status.Get()) label->text.clear();
  return sheet;
}

void DesktopShareSheet::Say(bool worked, const char* workedText, const char* failedText) {
  if (UILabel* label = status.Get()) label->text = Tr(worked ? workedText : failedText);
  if (!worked) Log::Warning(std::string("Share sheet: ") + failedText);
}

void DesktopShareSheet::OnMail() {
  bool worked = DesktopServices::Current().ComposeMail(request.subject, request.message, request.mediaPath);
  Say(worked, GrownUpTexts::kMailStarted, GrownUpTexts::kMailFailed);
}

void DesktopShareSheet::OnFolder() {
  std::string folder = std::filesystem::path(request.mediaPath).parent_path().string();
  Say(!folder.empty() && DesktopServices::Current().Open(folder), GrownUpTexts::kFolderStarted,
      GrownUpTexts::kFolderFailed);
}

void DesktopShareSheet::OnCopy() {
  Say(DesktopServices::Current().CopyText(request.mediaPath), GrownUpTexts::kCopied, GrownUpTexts::kCopyFailed);
}

void DesktopShareSheet::VisitHandles(HandleVisitor& visit) { visit(status); }
