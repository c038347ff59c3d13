/*
 * Builds the popup that asks whether consent should be taken back and ties its answers to
 * GDPRConsentWithdrawal. The check box and the wide Ok button share one binding to OnAgree, while
 * the cross goes to OnCross. The builder only assembles widgets and hands the panel a reference to
 * the hidden tick; what an answer does is up to the panel's handlers.
 */
#include "platform/engine/GameObject.h"
#include "platform/ui/FocusStart.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UISprite.h"
#include "scene/PanelTemplates.h"
#include "platform/ui/WidgetKit.h"
#include "scene/kit/PanelRoot.h"
#include "scene/parts/PopupCard.h"
#include "scene/parts/ReadingDirection.h"
#include "services/GDPRConsentWithdrawal.h"
#include "platform/engine/Translation.h"

namespace {
constexpr const char* kTitle = TrNoop("Take back your consent?");
constexpr const char* kBody = TrNoop(
    "Tap the green tick to take it back: Zestora returns to its first question and asks you "
    "again before play goes on. The red cross keeps everything as it was.");
}  // namespace

GameObject* BuildConsentWithdrawalPopupTemplate(Scene& scene, GameObject* templates) {
  auto* panel = kit::Panel<GDPRConsentWithdrawal>(scene, templates, GameState::GDPRConsentWithdrawalPopup, true);
  GameObject* root = panel->gameObject();
  ui::Backdrop(root, ui::palette::kDim, 1);

  GameObject* container = parts::AddPopupCard(root, {780, 460}, true);
  ui::Label(container, "Title", Tr(kTitle), {0, 160}, 40, 700, ui::palette::kInk, parts::kOnCardDepth, true)->maxHeight = 64;
  // At its full height of 160 the text spans 125 to -35, between the title's lower edge at 128 and
  // the top of the wide buttons at -90.
  ui::Label(container, "Text", Tr(kBody), {0, 45}, 28, 680, ui::palette::kInk, parts::kOnCardDepth)->maxHeight = 160;

  const Binding onAgree = Binding::Of(panel, &GDPRConsentWithdrawal::OnAgree);
  // The box answers a tap too: it looks like something to tick.
  GameObject* box = ui::Button(container, "CheckBox", "CheckBox", {-250, -140}, {onAgree}, parts::kOnCardDepth,
                                {96, 96})->gameObject();
  // One depth above the box, so the mark is drawn over it.
  GameObject* tick = ui::Sprite(box, "Tick", "TickMark", {6, 8}, parts::kOnCardDepth + 1, {96, 96})->gameObject();
  tick->SetActive(false);

  ui::Button(container, "Agree", "Ok", {-40, -140}, {onAgree},
              parts::kOnCardDepth, {220, 100});
  // Focus starts on keeping things as they are.
  ui::Button(container, "Cross", "Cross", {215, -140}, {Binding::Of(panel, &GDPRConsentWithdrawal::OnCross)},
              parts::kOnCardDepth, {220, 100})
      ->gameObject()
      ->AddComponent<FocusStart>();

  // Stands after the last widget, so the whole card is in place when it is mirrored.
  parts::MirrorForReadingDirection(container);

  panel->tick = tick->Ref();
  return root;
}
