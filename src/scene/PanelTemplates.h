#pragma once
// One template per navigation state. Each builds its panel under `templates` (an inactive
// holder, so a template never runs game code itself) and returns the panel's root object.
#include "catalogue/IngredientCategories.h"

class GameObject;
class Scene;

GameObject* BuildConsentPopupTemplate(Scene& scene, GameObject* templates);
GameObject* BuildConsentWithdrawalPopupTemplate(Scene& scene, GameObject* templates);
GameObject* BuildMainMenuTemplate(Scene& scene, GameObject* templates);
GameObject* BuildSelectionScreenTemplate(Scene& scene, GameObject* templates);
GameObject* BuildPrivacyPolicyTemplate(Scene& scene, GameObject* templates);
GameObject* BuildRateUsPopupTemplate(Scene& scene, GameObject* templates);
/// The burger-making screen: a strip button and a shelf for every row of `categories`.
GameObject* BuildBurgurMakingTemplate(Scene& scene, GameObject* templates,
                                      const CategoryTable& categories = IngredientCategories());
GameObject* BuildAddOnTemplate(Scene& scene, GameObject* templates);
GameObject* BuildBurgurEatingTemplate(Scene& scene, GameObject* templates);
GameObject* BuildPhotoAlbumTemplate(Scene& scene, GameObject* templates);
