/*
 * Converts points between window pixels and world units. Both directions share UnitsPerPixel() and
 * the camera object's matrix, so they undo each other; without an object the matrix is the default
 * one.
 */
#include "platform/ui/Camera.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"

namespace {
Affine2D CameraMatrix(const Camera& camera) {
  GameObject* o = camera.gameObject();
  return o ? o->LocalToWorld() : Affine2D{};
}
}  // namespace

float Camera::UnitsPerPixel() const {
  const float halfHeight = orthographicSize > 0 ? orthographicSize : Screen::VirtualHeight() * 0.5f;
  // A half height of 360 on a 1080-pixel window gives 720 / 1080, about 0.67 units per pixel.
  return 2 * halfHeight / float(Screen::Height());
}

Vector2 Camera::ScreenToWorld(Vector2 pixel) const {
  float upp = UnitsPerPixel();
  // Measured from the window's centre, which is where the camera's origin appears.
  Vector3 view{(pixel.x - Screen::Width() * 0.5f) * upp, (pixel.y - Screen::Height() * 0.5f) * upp, 0};
  Vector3 w = CameraMatrix(*this).Apply(view);
  return {w.x, w.y};
}

Vector2 Camera::WorldToScreen(Vector2 world) const {
  Vector3 view = CameraMatrix(*this).Inverse().Apply({world.x, world.y, 0});
  float upp = UnitsPerPixel();
  return {view.x / upp + Screen::Width() * 0.5f, view.y / upp + Screen::Height() * 0.5f};
}

void Camera::VisitHandles(HandleVisitor&) {}
