/*
 * Runs the rating popup: Start collects the star objects, and a tap fills them up to the one
 * tapped. Both Not now and Rate switch the eating screen's paint camera and collider back on
 * before popping the navigation stack. Rate then opens the store page and saves the done flag from
 * the callback; the number of stars tapped only changes pictures. SendEmail is separate and builds
 * a mailto link from escaped text.
 */
#include "menus/RateScript.h"

#include <charconv>
#include <cstdio>
#include <string_view>

#include "core/Constants.h"
#include "core/GameNavigationController.h"
#include "core/SoundManager.h"
#include "platform/device/LinkOpener.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/PreferenceKeys.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/Scene.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/Camera.h"
#include "platform/ui/UITexture.h"
#include "platform/engine/Translation.h"

namespace {
void PlayClick() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayButtonSound();
}

void PopPopup() {
  if (auto* nav = GameNavigationController::Instance()) nav->PopMenu();
}

void ShowStar(const ObjectRef& star, const std::shared_ptr<Texture>& picture) {
  GameObject* o = star.Get();
  if (auto* image = o ? o->GetComponent<UITexture>() : nullptr) image->SetTexture(picture);
}

// The percent sign is in the set so that a literal "%" in the text becomes "%25" and is not read
// as an escape.
constexpr std::string_view kReserved = "@\"&;:<>=?'/\\!#%+$,{}|^[]`";
}  // namespace

void RateScript::Start() {
  // Emptied first, so running Start again does not list the same stars twice.
  stars.clear();
  GameObject* root = starsRoot.Get();
  if (!root) {
    Log::Warning("RateScript: the stars' parent is missing from the scene");
    return;
  }
  for (const ObjectRef& child : root->Children()) stars.push_back(child);
}

void RateScript::OnDisable() { ReopenEating(); }

void RateScript::btnStarClicked(GameObject* star) {
  PlayClick();
  if (!star) return;
  int n = 0;
  const std::string& name = star->name;
  auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), n);
  // The whole name must be a number: "3" passes, "3a" fails because parsing stops before its end,
  // and "-1" fails as negative.
  if (error != std::errc() || end != name.data() + name.size() || n < 0) {
    Log::Warning("RateScript: a star is named \"" + name + "\", not by its number");
    return;
  }
  Enable(n);
}

void RateScript::btnNotNow() {
  PlayClick();
  ReopenEating();
  PopPopup();
}

void RateScript::btnRate() {
  PlayClick();
  ReopenEating();
  PopPopup();
  // Rated only once the store page really opened: a grown-up who closes the gate, or a
  // desktop that cannot open it, leaves the popup to ask again in a later run.
  LinkOpener::OpenURL(rateUsURL, [](bool opened) {
    // The callback captures nothing from the popup, so it does not depend on the popup still
    // existing when the result arrives.
    if (opened) PreferenceStore::Instance().SetInt(PreferenceKeys::IS_RATE_DONE, 1);
  });
}

void RateScript::SendEmail() {
  // Subject and body are escaped separately, before joining, so an "&" in the text cannot be taken
  // for the link's own separator.
  const std::string subject = MyEscapeURL(TrFormat("Deficiencies in %s", Constants::GAME_NAME));
  const std::string body =
      MyEscapeURL(TrFormat("Hello! Following is what is think can improve the game %s", Constants::GAME_NAME) + "\n");
  LinkOpener::OpenURL(std::string("mailto:") + Settings::FEEDBACK_MAILBOX + "?subject=" + subject + "&body=" + body);
}

void RateScript::Enable(int count) {
  // Emptying the whole row first lets a lower choice replace a higher one: 5 and then 2 leaves
  // only two full.
  DisableAll();
  if (count > static_cast<int>(stars.size())) {
    Log::Warning("RateScript: star " + std::to_string(count) + " of a row of " + std::to_string(stars.size()));
    // Capped so the loop stays inside the list: in a row of five, 9 fills five.
    count = static_cast<int>(stars.size());
  }
  for (int i = 0; i < count; ++i) ShowStar(stars[i], fullStar);
}

void RateScript::DisableAll() {
  for (const ObjectRef& star : stars) ShowStar(star, emptyStar);
}

std::string RateScript::MyEscapeURL(const std::string& text) {
  // std::string holds UTF-8 already; work on its bytes.
  std::string escaped;
  escaped.reserve(text.size() * 3);
  // Read as unsigned so that bytes of 128 and up land in the "c > 126" case; "é" in UTF-8 becomes
  // "%c3%a9".
  for (unsigned char c : text) {
    if (c == ' ') {
      escaped += '+';
    } else if (c < 32 || c > 126 || kReserved.find(static_cast<char>(c)) != std::string_view::npos) {
      // Room for the percent sign, two hex digits and the terminator; one byte never needs more.
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02x", c);
      escaped += hex;
    } else {
      escaped += static_cast<char>(c);
    }
  }
  // The space's "+" becomes "%20"; a real plus sign was already "%2b".
  std::string out;
  out.reserve(escaped.size() + 8);
  for (char c : escaped) out += c == '+' ? std::string("%20") : std::string(1, c);
  return out;
}

void RateScript::ReopenEating() {
  Scene& scene = gameObject()->OwnerScene();
  GameObject* cameraObject = scene.FindWithTag(Settings::PAINT_CAMERA_TAG);
  if (!cameraObject) return;  // opened over the main menu: nothing to re-open
  if (auto* camera = cameraObject->GetComponent<Camera>()) camera->SetEnabled(true);
  GameObject* surface = scene.FindByName(Settings::PAINT_SURFACE_NAME);
  auto* collider = surface ? surface->GetComponent<BoxCollider>() : nullptr;
  if (collider)
    collider->SetEnabled(true);
  else
    Log::Warning("RateScript: the eating screen's paint surface has no collider to switch on");
}

void RateScript::VisitHandles(HandleVisitor& visit) {
  BasePanel::VisitHandles(visit);
  visit(starsRoot, stars);
}
