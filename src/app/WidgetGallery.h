#pragma once
// A look-check scene with one of each widget kind: image, sprite, label, button, tweens,
// grid and scroll view (`zestora --gallery`).
class Scene;

void BuildWidgetGallery(Scene& scene);
