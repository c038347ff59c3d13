/*
 * Holds compile-time strings only: the class has no state and its members are read without an
 * object. The GA_ names fall into three groups by prefix, category, action and label, and nothing
 * here ties a label to a category, so the caller has to pick a matching set. The texts are matched
 * as written, so a changed letter, space or capital makes a different name.
 */
#pragma once
// The game's identity and the names of its analytics events. Read-only.
#include "core/Settings.h"

class Constants {
 public:
  static constexpr const char* GAME_NAME = "Zestora";
  // Taken from Settings so that the id is defined in one place; it must stay a compile-time
  // constant there for this line to build.
  static constexpr const char* GAME_BUNDLE_ID = Settings::GAME_BUNDLE_ID;
  static constexpr const char* _ISRATEDONE = "isRateDOne";
  // Categories, the broadest group: the first four are ad sources, the others parts of the game.
  // Spacing differs from text to text, so use the constant instead of typing the string.
  static constexpr const char* GA_CATEGORY_CHARTBOOST = "Chartboost";
  static constexpr const char* GA_CATEGORY_ADMOB = "Admob";
  static constexpr const char* GA_CATEGORY_VIDORA = "VidoraAd";
  static constexpr const char* GA_CATEGORY_VUNGLE = "Vungle";
  static constexpr const char* GA_CATEGORY_FEEDBACK = "Feedback";
  static constexpr const char* GA_CATEGORY_HARDCODEDCP = "HardCoded CP";
  static constexpr const char* GA_CATEGORY_GAMEPLAY = "Game Play";
  // Actions, the middle group. The two loop names here correspond to the "DL" and "CP Loop" label
  // sets further down.
  static constexpr const char* GA_ACTION_DEFAULTLOOP = "DefaultLoop";
  static constexpr const char* GA_ACTION_CPLOOP = "CPLOOP";
  // A separate text from the plain "Video" action below; the two are not interchangeable.
  static constexpr const char* GA_ACTION_NON_INCENTIVIZEDVIDEO = "Non Incentivized Video";
  static constexpr const char* GA_ACTION_BANNER = "Banner";
  static constexpr const char* GA_ACTION_INTERSTITIAL = "Interstitial";
  static constexpr const char* GA_ACTION_VIDEO = "Video";
  static constexpr const char* GA_ACTION_NOTNOW = "Not Now";
  static constexpr const char* GA_ACTION_RATE = "Rate";
  // These two actions read much like the labels "Home CP Button" and "Final CP Button" at the end
  // of the class, but the texts differ, so an action cannot stand in for its label.
  static constexpr const char* GA_ACTION_HOME_SCREEN_CP_BUTTON = "Home Screen CP";
  static constexpr const char* GA_ACTION_FINAL_SCREEN_CP_BUTTON = "Final Screen CP";
  static constexpr const char* GA_ACTION_CHARACTER_SELECTION = "Character Selection";
  static constexpr const char* GA_ACTION_FINAL_BUTTONS = "Final Screen Buttons";
  static constexpr const char* GA_ACTION_ITEM_CATEGORIES = "Item Categories";
  // Labels, the narrowest group. This set has five outcomes: requested, failed, cached, shown and
  // clicked.
  static constexpr const char* GA_LABEL_CB_DL_AD_Requested = "CB DL AD Requested";
  static constexpr const char* GA_LABEL_CB_DL_AD_Failed = "CB DL Ad Failed";
  static constexpr const char* GA_LABEL_CB_DL_AD_Cached = "CB DL Ad Cached";
  static constexpr const char* GA_LABEL_CB_DL_AD_Shown = "CB DL Ad Shown";
  static constexpr const char* GA_LABEL_CB_DL_AD_Clicked = "CB DL Ad Clicked";
  // The same five outcomes with "CP Loop" in the text, which keeps the two loops apart.
  static constexpr const char* GA_LABEL_CB_CP_LOOP_AD_Requested = "CB CP Loop AD Requested";
  static constexpr const char* GA_LABEL_CB_CP_LOOP_AD_Failed = "CB CP Loop Ad Failed";
  static constexpr const char* GA_LABEL_CB_CP_LOOP_AD_Cached = "CB CP Loop Ad Cached";
  static constexpr const char* GA_LABEL_CB_CP_LOOP_AD_Shown = "CB CP Loop Ad Shown";
  static constexpr const char* GA_LABEL_CB_CP_LOOP_AD_Clicked = "CB CP Loop Ad Clicked";
  // Six outcomes here: "Loaded" takes the place of "Cached", and "Completed" and "Skipped" tell
  // how a showing ended, in place of "Shown".
  static constexpr const char* GA_LABEL_VUNGLE_NON_IV_Requested = "Vungle Non IV Requested";
  static constexpr const char* GA_LABEL_VUNGLE_NON_IV_Loaded = "Vungle Non IV Loaded";
  static constexpr const char* GA_LABEL_VUNGLE_NON_IV_Failed = "Vungle Non IV Failed";
  static constexpr const char* GA_LABEL_VUNGLE_NON_IV_Completed = "Vungle Non IV Completed";
  static constexpr const char* GA_LABEL_VUNGLE_NON_IV_Skipped = "Vungle Non IV Skipped";
  static constexpr const char* GA_LABEL_VUNGLE_NON_IV_Clicked = "Vungle Non IV Clicked";
  // Back to the five outcomes, once for banners and once, with "Int" in the text, for
  // interstitials.
  static constexpr const char* GA_LABEL_ADMOB_BANNER_Requested = "AdMob Banner Requested";
  static constexpr const char* GA_LABEL_ADMOB_BANNER_Failed = "AdMob Banner Failed";
  static constexpr const char* GA_LABEL_ADMOB_BANNER_Cached = "AdMob Banner Cached";
  static constexpr const char* GA_LABEL_ADMOB_BANNER_Shown = "AdMob Banner Shown";
  static constexpr const char* GA_LABEL_ADMOB_BANNER_Clicked = "AdMob Banner Clicked";
  static constexpr const char* GA_LABEL_ADMOB_INT_Requested = "AdMob Int Requested";
  static constexpr const char* GA_LABEL_ADMOB_INT_Failed = "AdMob Int Failed";
  static constexpr const char* GA_LABEL_ADMOB_INT_Cached = "AdMob Int Cached";
  static constexpr const char* GA_LABEL_ADMOB_INT_Shown = "AdMob Int Shown";
  static constexpr const char* GA_LABEL_ADMOB_INT_Clicked = "AdMob Int Clicked";
  // The same six outcomes, in the same order, as the other video set above.
  static constexpr const char* GA_LABEL_VIDORA_V_Requested = "Vidora V Requested";
  static constexpr const char* GA_LABEL_VIDORA_V_Loaded = "Vidora V Loaded";
  static constexpr const char* GA_LABEL_VIDORA_V_Failed = "Vidora V Failed";
  static constexpr const char* GA_LABEL_VIDORA_V_Completed = "Vidora V Completed";
  static constexpr const char* GA_LABEL_VIDORA_V_Skipped = "Vidora V Skipped";
  static constexpr const char* GA_LABEL_VIDORA_V_Clicked = "Vidora V Clicked";
  // From here on the labels name a choice or a button, not an ad outcome.
  static constexpr const char* GA_LABEL_NO_FEEDBACK = "No Feedback";
  static constexpr const char* GA_LABEL_EMAIL = "Email";
  static constexpr const char* GA_LABEL_STORE = "Store";
  static constexpr const char* GA_LABEL_HOME_CP_BUTTON = "Home CP Button";
  static constexpr const char* GA_LABEL_FINAL_CP_BUTTON = "Final CP Button";
};
