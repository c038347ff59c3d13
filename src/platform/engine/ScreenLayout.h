#pragma once
// The one layout pass. A component that places things for the screen (an edge anchor, a
// backdrop's cover, the figures, the album's grid, the eating canvas) lays out when it is
// switched on, and the scene tells it once more whenever the screen's size, pixel scale or
// orientation changed: at the start of the next frame, before taps are hit-tested and before
// anything is drawn, so no frame shows the old layout and nobody polls the screen's size.

class ScreenLayout {
 public:
  /// The order of the pass: lower first. Edge anchors, covers and the panels that move their
  /// own buttons go before what keeps clear of buttons (the figures).
  /// What grows a group of the stage's pictures on a tall screen goes first: the anchors that
  /// then hold a member in from an edge start from the group's place.
  static constexpr int kGroups = -1;
  static constexpr int kPlaces = 0;
  static constexpr int kKeepsClear = 1;

  virtual ~ScreenLayout() = default;
  /// The screen (Screen's sizes) is not what it was at this component's last layout.
  virtual void OnScreenChanged() = 0;
  virtual int LayoutOrder() const { return kPlaces; }
  /// What it keeps clear of moved, came or went without a screen change (Scene::PlacesChanged);
  /// told only to a layout that follows places (Scene::FollowPlaces).
  virtual void OnPlacesChanged() {}
};
