#include "core/Settings.h"
#include "core/SoundManager.h"
#include "platform/device/GrownUpSwitches.h"
#include "platform/ui/FocusAim.h"
#include "platform/ui/FocusStart.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/Camera.h"
#include "platform/ui/ParticleEmitter2D.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/TweenScale.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColorRect.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITexture.h"
#include "platform/engine/Resources.h"
#include "platform/paint/PaintSurface.h"
#include "scene/PanelTemplates.h"
#include "platform/ui/WidgetKit.h"
#include "scene/kit/PanelRoot.h"
#include "scene/panels/serving/ServingLayout.h"
#include "scene/parts/SettingBar.h"
#include "serving/BurgurEatingPanel.h"
#include "serving/CaptureScreenShot.h"
#include "serving/LastBiteCelebration.h"

namespace {
// The picture of the dressed scene, one unit square: the panel scales it to the screen.
PaintSurface* BuildPaintSurface(GameObject* root, BurgurEatingPanel* panel) {
  GameObject* cameraObject = ui::Node(root, "PaintCamera");
  cameraObject->tag = Settings::PAINT_CAMERA_TAG;
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->SetEnabled(false);  // opened by the panel, or by the rate popup once it is answered

  GameObject* object = ui::Node(root, Settings::PAINT_SURFACE_NAME);
  auto* material = object->AddComponent<UITexture>();
  material->width = material->height = 1;
  material->depth = 5;
  auto* collider = object->AddComponent<BoxCollider>();
  collider->SetEnabled(false);
  // Played by keys, a controller or a switch: an aim mark over the burger, and the eating
  // screen's main action.
  object->AddComponent<FocusAim>();
  object->AddComponent<FocusStart>();
  auto* surface = object->AddComponent<PaintSurface>();
  surface->paintCamera = Ref<Camera>(camera);
  surface->brush.shape = Resources::LoadTexture("UI/BiteBrush");
  surface->brush.size = 120;  // a child gets a good few bites out of one burger
  surface->brush.mode = PaintMode::Erase;
  surface->onBite = Binding::Of(panel, &BurgurEatingPanel::OnBite);
  surface->SetEnabled(false);  // the panel enables it once the picture is on it
  return surface;
}

// A hand tapping the burger and a sparkle pulsing under its finger, until the first bite.
void BuildGestures(GameObject* root, PaintSurface* surface) {
  const Vector2 finger{serving::kBurger.x + 40, serving::kBurger.y + 130};
  UISprite* sparkle = ui::Sprite(root, "GestureSparkle", "Sparkle", finger, 8, {70, 70});
  auto* pulse = sparkle->gameObject()->AddComponent<TweenScale>();
  pulse->from = {0.6f, 0.6f, 1};
  pulse->to = {1.15f, 1.15f, 1};
  pulse->duration = 0.6f;
  pulse->style = UITweener::Style::PingPong;
  pulse->easing = Easing::EaseInOut;

  // The pivot is the fingertip in the picture (50, 38 of 140 × 160), so it lands on the burger.
  UISprite* hand = ui::Sprite(root, "GestureHand", "Gesture", finger, 9);
  hand->pivot = {50.0f / 140.0f, 1.0f - 38.0f / 160.0f};
  auto* tap = hand->gameObject()->AddComponent<TweenPosition>();
  tap->from = {finger.x + 18, finger.y - 26, 0};
  tap->to = {finger.x, finger.y, 0};
  tap->duration = 0.6f;
  tap->style = UITweener::Style::PingPong;
  tap->easing = Easing::EaseInOut;

  surface->gesture = {ObjectRef(hand->gameObject()), ObjectRef(sparkle->gameObject())};
}
// Sparkles over the burger and a pulsing halo behind Replay (it moves with the button), off
// until the burger is (almost) all eaten.
void BuildCelebration(GameObject* root, GameObject* onBurger, GameObject* replay, PaintSurface* surface) {
  GameObject* burst = ui::Node(onBurger, "LastBiteSparkles", {serving::kBurger.x, serving::kBurger.y + 40});
  auto* emitter = burst->AddComponent<ParticleEmitter2D>();
  emitter->depth = 12;
  emitter->spriteName = "Sparkle";
  emitter->speed = 300;
  emitter->lifetime = 1.2f;
  emitter->gravity = -260;
  emitter->startSize = 56;
  emitter->endSize = 10;
  emitter->randomRotation = true;

  UISprite* halo = ui::Sprite(replay, "ReplayInvite", "Glow", {}, 9, {170, 170});
  auto* pulse = halo->gameObject()->AddComponent<TweenScale>();
  pulse->from = {0.8f, 0.8f, 1};
  pulse->to = {1.15f, 1.15f, 1};
  pulse->duration = 0.5f;
  pulse->style = UITweener::Style::PingPong;
  pulse->easing = Easing::EaseInOut;
  halo->gameObject()->SetActive(false);

  auto* cheer = root->AddComponent<LastBiteCelebration>();
  cheer->surface = Ref<PaintSurface>(surface);
  cheer->sparkles = ObjectRef(burst);
  cheer->replayInvite = ObjectRef(halo->gameObject());
}
}  // namespace

GameObject* BuildBurgurEatingTemplate(Scene& scene, GameObject* templates) {
  auto* panel = kit::Panel<BurgurEatingPanel>(scene, templates, GameState::BurgurEatingPanel, false);
  GameObject* root = panel->gameObject();
  serving::BuildDressedSceneFor(panel);

  PaintSurface* surface = BuildPaintSurface(root, panel);
  panel->paintBurgur = Ref<PaintSurface>(surface);

  GameObject* controls = ui::Node(root, "Controls");
  controls->AddComponent<UIPanel>()->depth = 1;
  // The hand, the sparkles and the last bite's burst stand on the burger, which grows on a
  // tall screen: their holder grows with it.
  GameObject* onBurger = ui::Node(controls, "OnBurger");
  serving::GrowWithDressedScene(onBurger);
  panel->onBurger = ObjectRef(onBurger);
  BuildGestures(onBurger, surface);

  auto* camera = controls->AddComponent<CaptureScreenShot>();
  const Vector2 size = serving::kButtonSize;
  const auto& y = serving::kEatingColumnY;
  UIButton* home = ui::Button(controls, "HomeButton", "Home", {0, y[0]},
                               {Binding::Of(panel, &BurgurEatingPanel::OnHomeButtonClicked)}, 10, size);
  UIButton* replay = ui::Button(controls, "ReplayButton", "Replay", {0, y[1]},
                                 {Binding::Of(panel, &BurgurEatingPanel::OnReplayButtonClicked)}, 10, size);
  BuildCelebration(root, onBurger, replay->gameObject(), surface);
  UIButton* share = ui::Button(controls, "ShareButton", "Share", {0, y[2]},
                                {Binding::Of(panel, &BurgurEatingPanel::OnShareButtonClicked)}, 10, size);
  std::vector<Binding> onShot = {Binding::Of(camera, &CaptureScreenShot::CameraBtnClick)};
  // The shutter sound is the scene's: the handler itself is silent, and a child expects one.
  if (auto* sound = scene.FindObjectOfType<SoundManager>())
    onShot.push_back(Binding::Of(sound, &SoundManager::PlayCameraSound));
  UIButton* shot = ui::Button(controls, "CameraButton", "Camera", {0, y[3]}, onShot, 10, size);
  // Not offered when the grown-ups switched photos or sharing off; the copies keep them hidden.
  if (!GrownUpSwitches::Get().photos) shot->gameObject()->SetActive(false);
  if (!GrownUpSwitches::Get().share) share->gameObject()->SetActive(false);
  UIButton* more = ui::Button(controls, "MoreGamesButton", "MoreGames", {0, 240},
                               {Binding::Of(panel, &BurgurEatingPanel::OnMoreGamesButtonClicked)}, 10, size);
  int inRow = 0;
  for (UIButton* b : {home, replay, share, shot}) serving::AnchorToColumn(b->gameObject(), 1, serving::kEatingRowX[inRow++]);
  serving::AnchorToColumn(more->gameObject(), -1, serving::kEatingMoreRowX);
  for (UIButton* b : {home, replay, share, shot, more})
    if (b->gameObject()->ActiveSelf()) camera->buttons.push_back(ObjectRef(b->gameObject()));
  // The gallery photo shows the meal, not the settings either.
  camera->buttons.push_back(ObjectRef(AddSettingBar(root)));

  // A soft flash: warm white at 60 %, fading out while it shows.
  UIColorRect* flash = ui::Fill(controls, "CameraFlash", Color{1.0f, 0.98f, 0.92f, 0.6f}, ui::kCoverAll, {}, 20);
  auto* fade = flash->gameObject()->AddComponent<TweenAlpha>();
  fade->from = 0.6f;
  fade->to = 0;
  fade->duration = 0.22f;
  fade->easing = Easing::EaseOut;
  flash->gameObject()->SetActive(false);
  camera->cameraFlashObject = ObjectRef(flash->gameObject());
  return root;
}
