#include <string>

#include "core/Settings.h"
#include "menus/RateScript.h"
#include "platform/device/LinkOpener.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/FocusStart.h"
#include "platform/ui/UILabel.h"
#include "platform/engine/Resources.h"
#include "platform/ui/UIButton.h"
#include "scene/PanelTemplates.h"
#include "platform/ui/WidgetKit.h"
#include "scene/kit/PanelRoot.h"
#include "scene/parts/PopupCard.h"
#include "scene/parts/ReadingDirection.h"
#include "platform/engine/Translation.h"

namespace {
constexpr int kStarCount = 5;
// Centre to centre; the stars are 112 wide, so 16 stays free between them.
constexpr float kStarStep = 128;
}  // namespace

GameObject* BuildRateUsPopupTemplate(Scene& scene, GameObject* templates) {
  // Desktops have no store app: the store link goes to the listing's web page instead.
  LinkOpener::SetStoreWebPage(Settings::STORE_WEB_LINK);

  auto* panel = kit::Panel<RateScript>(scene, templates, GameState::RateUsPopUp, true);
  GameObject* root = panel->gameObject();
  panel->emptyStar = Resources::LoadTexture("UI/StarEmpty");
  panel->fullStar = Resources::LoadTexture("UI/StarFull");
  ui::Backdrop(root, ui::palette::kDim, 1);

  GameObject* container = parts::AddPopupCard(root, {800, 470}, true);
  ui::Label(container, "Title", Tr("Do you like Zestora?"), {0, 165}, 42, 700, ui::palette::kInk, parts::kOnCardDepth,
             true)->maxHeight = 64;

  GameObject* row = ui::Node(container, "Stars", {0, 35});
  for (int i = 1; i <= kStarCount; ++i) {
    const float x = (static_cast<float>(i) - (kStarCount + 1) * 0.5f) * kStarStep;
    UIButton* star = ui::PictureButton(row, std::to_string(i), "UI/StarEmpty", {x, 0}, {}, parts::kOnCardDepth,
                                        {112, 112});
    star->onClick = {Binding::Of(panel, &RateScript::btnStarClicked, star->gameObject())};
  }
  panel->starsRoot = row->Ref();

  // Focus starts on the way back to the game: a rating leaves it, through the grown-ups.
  ui::Button(container, "NotNow", "Cross", {-230, -140}, {Binding::Of(panel, &RateScript::btnNotNow)},
              parts::kOnCardDepth, {220, 100})
      ->gameObject()
      ->AddComponent<FocusStart>();
  // For the grown-ups: a note to the game's mailbox.
  ui::Button(container, "Mail", "Feedback", {0, -116}, {Binding::Of(panel, &RateScript::SendEmail)},
              parts::kOnCardDepth, {84, 84});
  // As wide as the gap between the two pill buttons, for the longer translations; above the
  // card's inner frame line.
  ui::Label(container, "MailLabel", Tr("Write to us"), {0, -178}, 20, 230, ui::palette::kInk, parts::kOnCardDepth)
      ->maxHeight = 44;
  ui::Button(container, "Rate", "RateStar", {230, -140}, {Binding::Of(panel, &RateScript::btnRate)},
              parts::kOnCardDepth, {220, 100});
  parts::MirrorForReadingDirection(container);
  return root;
}
