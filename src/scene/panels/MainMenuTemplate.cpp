#include "menus/MainMenuPanel.h"
#include "platform/device/GrownUpSwitches.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/FocusStart.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/TweenScale.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UISprite.h"
#include "scene/PanelTemplates.h"
#include "platform/ui/WidgetKit.h"
#include "scene/kit/PanelRoot.h"
#include "scene/parts/MenuBackdrop.h"

namespace {
constexpr Vector2 kRoundButton{104, 104};
// A row between the burger mascot and the fries, off both of them.
constexpr float kRowY = -290;
constexpr float kRowCell = 120;

// The sound button holds both icons; the panel shows one at a time.
void BuildSoundButton(GameObject* root, MainMenuPanel* panel, Vector2 position) {
  GameObject* sound = ui::Node(root, "Sound", position);
  auto* collider = sound->AddComponent<BoxCollider>();
  collider->autoSizeFromWidget = false;
  collider->size = kRoundButton;
  sound->AddComponent<UIButton>()->onClick = {Binding::Of(panel, &MainMenuPanel::SoundOnBtnCallBack)};
  GameObject* on = ui::Sprite(sound, "MusicOn", "button_sound", {}, 2, kRoundButton)->gameObject();
  GameObject* off = ui::Sprite(sound, "MusicOff", "button_mute", {}, 2, kRoundButton)->gameObject();
  off->SetActive(false);
  panel->musicOn = on->Ref();
  panel->musicOff = off->Ref();
}
}  // namespace

GameObject* BuildMainMenuTemplate(Scene& scene, GameObject* templates) {
  auto* panel = kit::Panel<MainMenuPanel>(scene, templates, GameState::MainMenu, false);
  GameObject* root = panel->gameObject();
  parts::AddMenuBackdrop(root);
  ui::Sprite(root, "Title", "Title", {0, 212}, 1, {680, 204});

  // Play breathes on a holder of its own, so the button's press bounce stays its own.
  GameObject* pulse = ui::Node(root, "PlayPulse", {0, -18});
  auto* breathe = pulse->AddComponent<TweenScale>();
  breathe->from = {1, 1, 1};
  breathe->to = {1.06f, 1.06f, 1};
  breathe->duration = 0.8f;
  breathe->style = UITweener::Style::PingPong;
  breathe->easing = Easing::EaseInOut;
  ui::Button(pulse, "Play", "Play", {}, {Binding::Of(panel, &MainMenuPanel::OnClickPlay)}, 2, {250, 250})
      ->gameObject()->AddComponent<FocusStart>();

  ui::Button(root, "Privacy", "Privacy", {-1.5f * kRowCell, kRowY}, {Binding::Of(panel, &MainMenuPanel::OnClickPrivacyPolicy)},
              2, kRoundButton);
  UIButton* feedback = ui::Button(root, "Feedback", "Feedback", {-0.5f * kRowCell, kRowY},
                                   {Binding::Of(panel, &MainMenuPanel::OnClickFeedBack)}, 2, kRoundButton);
  // The rate popup behind it only rates and writes to us, both links: with links switched off
  // by the grown-ups there is nothing for it to do.
  if (!GrownUpSwitches::Get().links) feedback->gameObject()->SetActive(false);
  ui::Button(root, "MoreGames", "MoreGames", {0.5f * kRowCell, kRowY}, {Binding::Of(panel, &MainMenuPanel::OnClickMoreGames)},
              2, kRoundButton);
  BuildSoundButton(root, panel, {1.5f * kRowCell, kRowY});
  // The child's own photos, one tap from the menu.
  UIButton* album =
      ui::Button(root, "Album", "Album", {290, 40}, {Binding::Of(panel, &MainMenuPanel::OnClickAlbum)}, 2, {150, 150});
  // With photos switched off by the grown-ups there is no album to show.
  if (!GrownUpSwitches::Get().photos) album->gameObject()->SetActive(false);
  return root;
}
