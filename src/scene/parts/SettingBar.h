#pragma once
// The settings bar every game screen carries in its top-right corner: a gear that slides out
// Home, refresh, sound and consent buttons.
class GameObject;

/// Builds the "Setting" bar (its buttons, tweens, colliders and bindings) under `panelRoot`,
/// pinned to the top-right corner, and returns the bar's object.
GameObject* AddSettingBar(GameObject* panelRoot);
