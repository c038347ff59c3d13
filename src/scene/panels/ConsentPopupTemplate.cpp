#include "platform/engine/GameObject.h"
#include "platform/ui/FocusStart.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UISprite.h"
#include "scene/PanelTemplates.h"
#include "platform/ui/WidgetKit.h"
#include "scene/kit/PanelRoot.h"
#include "scene/parts/MenuBackdrop.h"
#include "scene/parts/PopupCard.h"
#include "scene/parts/ReadingDirection.h"
#include "services/GDPRConsent.h"
#include "platform/engine/Translation.h"

namespace {
// For the parent, in plain words: what is kept, what the ads are, that nothing leaves.
constexpr const char* kTitle = TrNoop("Hello, grown-ups!");
constexpr const char* kBody = TrNoop(
    "Zestora keeps a few small files on this device only: your answer here and three other "
    "settings, the picture your child shares, the \"come back\" invitations (each with a timer "
    "of your desktop session), a lock file while it runs, small copies of the album's photos, "
    "and the photos your child takes. The ads are Zestora's own picture cards, built into the "
    "game. No accounts, no tracking: nothing leaves this device.");
// In a web page the invitations, the lock file and the album's small copies are not kept.
constexpr const char* kBodyInBrowser = TrNoop(
    "Zestora keeps a few small files in this browser only: your answer here and three other "
    "settings, the picture your child shares, and the photos your child takes. The ads are "
    "Zestora's own picture cards, built into the game. No accounts, no tracking: nothing leaves "
    "this browser.");
#ifdef __EMSCRIPTEN__
constexpr const char* kBodyHere = kBodyInBrowser;
#else
constexpr const char* kBodyHere = kBody;
#endif
constexpr const char* kAsk = TrNoop("Tap the green button to agree and play.");
}  // namespace

GameObject* BuildConsentPopupTemplate(Scene& scene, GameObject* templates) {
  auto* panel = kit::Panel<GDPRConsent>(scene, templates, GameState::GDPRConsentPopup, true);
  GameObject* root = panel->gameObject();
  // The bottom of the stack: nothing is drawn beneath it, so it brings its own scenery.
  parts::AddMenuBackdrop(root);
  ui::Backdrop(root, ui::palette::kDim, 1);

  // Inside the narrowest (5:4, 900-unit) stage with a margin on both sides.
  GameObject* container = parts::AddPopupCard(root, {860, 560}, false);
  // Each text keeps to its band of the card: a longer translation wraps, then shrinks.
  ui::Label(container, "Title", Tr(kTitle), {0, 212}, 44, 760, ui::palette::kInk, parts::kOnCardDepth, true)->maxHeight = 64;
  ui::Label(container, "Text", Tr(kBodyHere), {0, 68}, 28, 760, ui::palette::kInk, parts::kOnCardDepth)->maxHeight = 212;
  ui::Label(container, "Ask", Tr(kAsk), {0, -84}, 26, 760, ui::palette::kInk, parts::kOnCardDepth, true)->maxHeight = 58;

  GameObject* agree = parts::AddPulsingButton(container, "Agree", "Ok", {60, -178}, {220, 100});
  const Binding onAgree = Binding::Of(panel, &GDPRConsent::OnAgree, agree);
  agree->GetComponent<UIButton>()->onClick = {onAgree};
  agree->AddComponent<FocusStart>();
  // The box answers a tap too: it looks like something to tick.
  GameObject* box = ui::Button(container, "CheckBox", "CheckBox", {-170, -178}, {onAgree}, parts::kOnCardDepth,
                                {96, 96})->gameObject();
  GameObject* tick = ui::Sprite(box, "Tick", "TickMark", {6, 8}, parts::kOnCardDepth + 1, {96, 96})->gameObject();
  tick->SetActive(false);

  parts::MirrorForReadingDirection(container);

  panel->tick = tick->Ref();
  panel->panelContainer = container->Ref();
  return root;
}
