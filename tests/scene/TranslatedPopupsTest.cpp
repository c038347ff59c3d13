// Every language's grown-up popups, drawn headless at 4:3 (the narrowest window the cards
// are made for): each text is a catalogue's, every character has a font, and every text stays
// on its card, clear of the other texts and the buttons.
#include <gtest/gtest.h>

#include <algorithm>

#include "../platform/sdl/HeadlessPlatform.h"
#include "SpokenLanguage.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Translation.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "scene/GameScene.h"
#include "scene/parts/PopupCard.h"

namespace {
// A rect in the card's own space: the label, the card and the buttons share one parent.
Rect InParent(const GameObject* object, Rect local) {
  return {object->localPosition.x + local.x, object->localPosition.y + local.y, local.width, local.height};
}

Rect PrintedRect(UILabel* label) {
  const Rect box = label->LocalRect();
  const Vector2 size = label->PrintedSize();
  return InParent(label->gameObject(), {box.x + (box.width - size.x) / 2, box.y + (box.height - size.y) / 2, size.x, size.y});
}

bool Inside(Rect inner, Rect outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

bool Overlap(Rect a, Rect b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

std::string Describe(Rect r) {
  return "[" + std::to_string(int(r.x)) + "," + std::to_string(int(r.y)) + " " + std::to_string(int(r.width)) + "x" +
         std::to_string(int(r.height)) + "]";
}

struct Popup {
  const char* state;
  const char* card;  // the card's sprite, a sibling of the texts
};
const Popup kPopups[] = {{"GDPRConsentPopup", "Card"},
                         {"GDPRConsentWithdrawalPopup", "Card"},
                         {"PrivacyPolicy", "Panel"},
                         {"RateUsPopUp", "Card"}};

// The inactive holder of every screen's template.
GameObject* Templates(Scene& scene) {
  for (const ObjectRef& ref : scene.Roots())
    if (ref.Get() && ref.Get()->name == "PanelTemplates") return ref.Get();
  return nullptr;
}

void CheckPopup(GameObject* templates, const Popup& popup, const std::string& language,
                const std::vector<std::string>& translations) {
  SCOPED_TRACE(language + " " + popup.state);
  GameObject* root = templates->FindChild(popup.state);
  ASSERT_NE(root, nullptr);
  GameObject* cardObject = root->FindChild(popup.card);
  ASSERT_NE(cardObject, nullptr);
  auto* cardSprite = cardObject->GetComponent<UISprite>();
  EXPECT_LE(cardSprite->width, 960) << "wider than a 4:3 screen";
  // Inside the painted inner frame, not merely the rim: a text on the frame line looks cut.
  const Rect card = InParent(cardObject, parts::CardInside({cardSprite->width, cardSprite->height}));

  GameObject* parent = cardObject->ParentObject();
  std::vector<std::pair<std::string, Rect>> texts, buttons;
  for (const ObjectRef& ref : parent->Children()) {
    GameObject* child = ref.Get();
    if (auto* label = child->GetComponent<UILabel>()) {
      if (!translations.empty()) {
        EXPECT_NE(std::find(translations.begin(), translations.end(), label->text), translations.end())
            << child->name << " shows a text that is not in the catalogue: " << label->text;
      }
      EXPECT_GE(label->PrintedFontSize(), label->minFontSize) << child->name;
      texts.emplace_back(child->name, PrintedRect(label));
    } else if (child->GetComponent<UIButton>()) {
      buttons.emplace_back(child->name, InParent(child, child->GetComponent<UIWidget>()->LocalRect()));
    }
  }
  ASSERT_FALSE(texts.empty());
  for (size_t i = 0; i < texts.size(); ++i) {
    const auto& [name, rect] = texts[i];
    EXPECT_TRUE(Inside(rect, card)) << name << " " << Describe(rect) << " leaves the card " << Describe(card);
    for (size_t j = i + 1; j < texts.size(); ++j)
      EXPECT_FALSE(Overlap(rect, texts[j].second)) << name << " " << Describe(rect) << " runs into " << texts[j].first
                                                   << " " << Describe(texts[j].second);
    for (const auto& [buttonName, buttonRect] : buttons)
      EXPECT_FALSE(Overlap(rect, buttonRect)) << name << " " << Describe(rect) << " covers the button " << buttonName;
  }
}

TEST(TranslatedPopups, EveryLanguageFitsItsCardsWithEveryCharacterDrawn) {
  std::vector<std::string> languages{""};
  for (const std::string& code : Translation::Available()) languages.push_back(code);
  ASSERT_GE(languages.size(), 10u);
  HeadlessPlatform platform(960, 720);
  ASSERT_TRUE(platform.ok);
  for (const std::string& code : languages) {
    SpokenLanguage language(code);
    ASSERT_EQ(language.used, code);
    Scene scene;
    BuildGameScene(scene);
    GameObject* templates = Templates(scene);
    ASSERT_NE(templates, nullptr);
    for (const Popup& popup : kPopups)
      CheckPopup(templates, popup, code.empty() ? "en" : code, Translation::Catalogue().Translations());
  }
  EXPECT_EQ(TextRasterizer::Current()->MissingCharacters(), 0);
}

// In Arabic the popups read from the right: the tick box and the first star change sides.
TEST(TranslatedPopups, ArabicMirrorsThePopups) {
  auto positionIn = [](const std::string& code, const char* state, const char* path) {
    SpokenLanguage language(code);
    Scene scene;
    BuildGameScene(scene);
    GameObject* object = Templates(scene)->FindChild(state)->FindChild(path);
    return object ? object->localPosition.x : 0.0f;
  };
  for (auto [state, path] : {std::pair{"GDPRConsentPopup", "CheckBox"}, {"GDPRConsentWithdrawalPopup", "CheckBox"},
                             {"RateUsPopUp", "Stars/1"}, {"RateUsPopUp", "NotNow"}, {"PrivacyPolicy", "Icon"}}) {
    const float english = positionIn("", state, path), arabic = positionIn("ar", state, path);
    EXPECT_LT(english, 0) << state << "/" << path;
    EXPECT_FLOAT_EQ(arabic, -english) << state << "/" << path;
  }
}
}  // namespace
