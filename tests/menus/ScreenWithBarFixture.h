#pragma once
// A small game around one plain game screen that carries the settings bar and the eating
// screen's paint camera and surface (both off, as the eating screen starts them), with the
// real menu, consent, privacy and rate templates.
#include "MenuGameFixture.h"
#include "core/Settings.h"
#include "platform/ui/Camera.h"
#include "scene/LongLivedObjects.h"
#include "scene/PanelTemplates.h"
#include "scene/panels/PlainPanel.h"
#include "scene/parts/SettingBar.h"

class ScreenWithBar : public MenuGame {
 protected:
  static constexpr GameState kScreen = GameState::BurgurEatingPanel;

  void BuildScene(Scene& s) override {
    GameObject* camera = s.CreateObject("Camera");
    camera->tag = "Camera";
    camera->AddComponent<Camera>();
    GameObject* templates = s.CreateObject("PanelTemplates");
    templates->SetActive(false);

    GameObject* screen = MakePlainPanel(s, templates, kScreen, false);
    AddSettingBar(screen);
    GameObject* paintCamera = s.CreateObject("PaintCamera", screen);
    paintCamera->tag = Settings::PAINT_CAMERA_TAG;
    paintCamera->AddComponent<Camera>()->SetEnabled(false);
    s.CreateObject(Settings::PAINT_SURFACE_NAME, screen)->AddComponent<BoxCollider>()->SetEnabled(false);

    BuildNavigation(s, {BuildMainMenuTemplate(s, templates), MakePlainPanel(s, templates, GameState::BurgurMakingPanel, false),
                        screen, BuildPrivacyPolicyTemplate(s, templates), BuildRateUsPopupTemplate(s, templates),
                        BuildConsentPopupTemplate(s, templates), BuildConsentWithdrawalPopupTemplate(s, templates)});
    BuildGameManager(s);
    BuildSoundManager(s);
  }

  /// Main menu, then making, then the screen: the stack of a real eating screen less the
  /// add-on panel, so the back key steps back one state from a popup over it.
  void OpenScreen() {
    StartAtMainMenu();
    Navigation()->PushPanel(GameState::BurgurMakingPanel);
    Navigation()->PushPanel(kScreen);
    Frames(1);
  }

  GameObject* Bar() { return Find(kScreen, "Setting"); }
  GameObject* BarButton(const std::string& name) { return Find(kScreen, "Setting/" + name); }
  Camera* PaintCamera() { return Find(kScreen, "PaintCamera")->GetComponent<Camera>(); }
  BoxCollider* PaintCollider() { return Find(kScreen, Settings::PAINT_SURFACE_NAME)->GetComponent<BoxCollider>(); }
};
