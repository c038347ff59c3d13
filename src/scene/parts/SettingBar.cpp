#include "scene/parts/SettingBar.h"

#include <string>

#include "platform/ui/ScreenEdgeAnchor.h"
#include "menus/Setting.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UITexture.h"
#include "platform/ui/WidgetKit.h"

namespace {
constexpr float kGearSize = 92;
constexpr float kGearMargin = 12;  // from the screen's top and right edges
constexpr float kButtonSize = 84;  // smaller than the gear, so they hide behind it when in
constexpr float kSpacing = 100;
constexpr int kDepth = 60;         // over everything the screen draws itself

// A button waiting behind the gear: its tween slides it down to slot `slot`, its collider
// stays off until the bar is open.
GameObject* SlidingButton(GameObject* bar, const std::string& name, const std::string& picture, int slot,
                          Binding onClick) {
  UIButton* button = ui::PictureButton(bar, name, picture, {0, 0}, {onClick}, kDepth, {kButtonSize, kButtonSize});
  GameObject* object = button->gameObject();
  auto* tween = object->AddComponent<TweenPosition>();
  tween->from = {0, 0, 0};
  tween->to = {0, -kSpacing * static_cast<float>(slot), 0};
  tween->duration = 0.25f;
  tween->easing = Easing::EaseOut;
  tween->SetEnabled(false);  // played by the gear, never on wake
  object->GetComponent<BoxCollider>()->SetEnabled(false);
  return object;
}
}  // namespace

GameObject* AddSettingBar(GameObject* panelRoot) {
  GameObject* bar = ui::Node(panelRoot, "Setting");
  auto* anchor = bar->AddComponent<ScreenEdgeAnchor>();
  anchor->side = ScreenEdgeAnchor::Side::Right;
  anchor->inset = kGearSize * 0.5f + kGearMargin;
  anchor->fromTop = kGearSize * 0.5f + kGearMargin;  // level with the making screen's category row
  // A tall screen's top corner, where that row goes too.
  anchor->tall = true;
  anchor->tallPlace = {ScreenEdgeAnchor::Side::Right, anchor->inset, anchor->fromTop};
  auto* setting = bar->AddComponent<Setting>();

  // Only their textures are used; the holder stays off so they never draw.
  GameObject* pictures = ui::Node(bar, "MusicImages");
  pictures->SetActive(false);
  UITexture* soundOff = ui::Image(pictures, "SoundOff", "UI/button_mute", {});
  UITexture* soundOn = ui::Image(pictures, "SoundOn", "UI/button_sound", {});
  setting->musicImages = {Ref<UITexture>(soundOff), Ref<UITexture>(soundOn)};

  GameObject* home = SlidingButton(bar, "Home", "UI/Home", 1, Binding::Of(setting, &Setting::HomeBtnCallBack));
  GameObject* refresh =
      SlidingButton(bar, "Refresh", "UI/Refresh", 2, Binding::Of(setting, &Setting::OnRefreshButtonclicked));
  GameObject* sound =
      SlidingButton(bar, "Sound", "UI/button_sound", 3, Binding::Of(setting, &Setting::SoundOnBtnCallBack));
  GameObject* consent =
      SlidingButton(bar, "Consent", "UI/Consent", 4, Binding::Of(setting, &Setting::OnPopupBtnClicked));
  setting->buttons = {home->Ref(), refresh->Ref(), sound->Ref(), consent->Ref()};
  setting->musicOn = sound->Ref();

  // Last child and higher depth: the gear covers the buttons while they are in.
  ui::PictureButton(bar, "SettingButton", "UI/Settings", {0, 0}, {Binding::Of(setting, &Setting::OnClick)},
                     kDepth + 1, {kGearSize, kGearSize});
  return bar;
}
