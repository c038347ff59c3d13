/*
 * Builds the privacy screen: a card with a title, four blocks of text and an OK button in front of
 * the menu scenery. The preprocessor settles which account of stored data is compiled into the
 * label, the browser wording under Emscripten and the device wording elsewhere; both reach it
 * through kThisDevice. The texts are marked with TrNoop where they are declared and go through Tr
 * when the labels are built.
 */
#include "menus/PrivacyPolicyPanel.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/FocusStart.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "scene/PanelTemplates.h"
#include "platform/ui/WidgetKit.h"
#include "scene/kit/PanelRoot.h"
#include "scene/parts/MenuBackdrop.h"
#include "scene/parts/PopupCard.h"
#include "scene/parts/ReadingDirection.h"
#include "platform/engine/Translation.h"

namespace {
// What the game really keeps: every file it writes (the man page lists the same).
constexpr const char* kIntro = TrNoop(
    "Zestora is made for children. It collects nothing about you or your child, has no "
    "accounts and sends nothing anywhere.");
// The quoted pieces join into one string with nothing between them, so a piece that ends between
// two words needs its trailing space. A change in what the game stores has to be reflected here
// and in the browser wording.
constexpr const char* kKept = TrNoop(
    "Kept only on this device: prefs.json, with your answer to the consent question, whether "
    "the first game was played, whether the rate question was answered, how many photos were "
    "saved and the window's size when the game last closed; \"Zestora.png\", the picture made "
    "when you tap Share; notifications.json, the "
    "\"come back\" invitations not shown yet, and a timer of your desktop session for each one; "
    "zestora.lock and zestora.raise, which keep one game running at a time; small copies of "
    "the album's photos in the cache folder; and the photos saved to your Pictures folder with "
    "the camera button.");
// In a web page the photos and settings stay in the browser's storage, and the come-back
// invitation is never offered.
constexpr const char* kKeptInBrowser = TrNoop(
    "Kept only in this browser: your answer to the consent question, whether the first game "
    "was played, whether the rate question was answered, and how many photos were saved; "
    "\"Zestora.png\", the picture made when you tap Share; and the photos taken with the camera "
    "button. In the browser the game never shows an invitation to come back and play.");
constexpr const char* kRest = TrNoop(
    "The ads are Zestora's own picture cards, built into the game. The store page and the "
    "feedback e-mail open only when you tap them.");
// How to play without a mouse, for the grown-up who sets the game up.
constexpr const char* kKeys = TrNoop(
    "Without a mouse: the arrow keys or Tab choose, Enter or Space presses, Escape goes back; "
    "on a game controller, the D-pad, A and B.");
#ifdef __EMSCRIPTEN__
constexpr const char* kThisDevice = kKeptInBrowser;
#else
constexpr const char* kThisDevice = kKept;
#endif
}  // namespace

GameObject* BuildPrivacyPolicyTemplate(Scene& scene, GameObject* templates) {
  auto* panel = kit::Panel<PrivacyPolicyPanel>(scene, templates, GameState::PrivacyPolicy, false);
  GameObject* root = panel->gameObject();
  parts::AddMenuBackdrop(root);
  // A plain node around the card's contents lets the final mirroring work on them alone and leaves
  // the scenery behind as it is.
  GameObject* card = ui::Node(root, "Card");
  // Narrow enough for a 5:4 screen; the OK button stands well inside the card's border.
  ui::Sprite(card, "Panel", "PopupPanel", {0, 0}, parts::kCardDepth, {870, 690});
  ui::Sprite(card, "Icon", "Privacy", {-350, 275}, parts::kOnCardDepth, {80, 80});
  // At 560 wide the title reaches from the middle to -280, while the icon ends at -310, so a long
  // translation stays clear of it.
  ui::Label(card, "Title", Tr("Privacy"), {0, 275}, 42, 560, ui::palette::kInk, parts::kOnCardDepth, true)->maxHeight = 64;
  // The height limits cut the card into bands: the four texts run from 230 to 150, 145 to -45, -55
  // to -137 and -140 to -184, and the OK button begins at -186. Raising one limit means moving its
  // neighbours.
  ui::Label(card, "Intro", Tr(kIntro), {0, 190}, 25, 780, ui::palette::kInk, parts::kOnCardDepth, true)->maxHeight = 80;
  ui::Label(card, "Kept", Tr(kThisDevice), {0, 50}, 24, 780, ui::palette::kInk, parts::kOnCardDepth)->maxHeight = 190;
  ui::Label(card, "Rest", Tr(kRest), {0, -96}, 24, 780, ui::palette::kInk, parts::kOnCardDepth)->maxHeight = 82;
  ui::Label(card, "Keys", Tr(kKeys), {0, -162}, 20, 780, ui::palette::kInk, parts::kOnCardDepth)->maxHeight = 44;
  ui::Button(card, "Ok", "Ok", {0, -232}, {Binding::Of(panel, &PrivacyPolicyPanel::OnOkButtonClicked)},
              parts::kOnCardDepth, {200, 92})
      ->gameObject()
      ->AddComponent<FocusStart>();
  parts::MirrorForReadingDirection(card);
  return root;
}
