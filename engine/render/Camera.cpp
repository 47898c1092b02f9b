/*
 * Maps points between world, viewport and screen space for an orthographic view centred on the
 * camera object's position. Screen conversions go through the viewport ones, so the view's extent
 * is worked out only there; the object's rotation plays no part.
 */
#include "engine/render/Camera.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"

namespace eng {

float Camera::PixelsPerUnit() const { return kScreenHeight / (2 * orthographicSize_); }

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  Vec3 c = object().Position();
  float halfH = orthographicSize_, halfW = orthographicSize_ * kScreenWidth / kScreenHeight;
  // With size 5 and the camera at y = 2, a world y of 7 gives 5 / 10 + 0.5 = 1, the top edge.
  // Depth stays in world units, relative to the camera.
  return {(world.x - c.x) / (2 * halfW) + 0.5f, (world.y - c.y) / (2 * halfH) + 0.5f, world.z - c.z};
}

// Exact inverse of WorldToViewportPoint, up to rounding, so the two must change together.
Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  Vec3 c = object().Position();
  float halfH = orthographicSize_, halfW = orthographicSize_ * kScreenWidth / kScreenHeight;
  return {c.x + (viewport.x - 0.5f) * 2 * halfW, c.y + (viewport.y - 0.5f) * 2 * halfH, c.z + viewport.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  Vec3 v = WorldToViewportPoint(world);
  return {v.x * kScreenWidth, v.y * kScreenHeight, v.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  return ViewportToWorldPoint({screen.x / kScreenWidth, screen.y / kScreenHeight, screen.z});
}

Camera* Camera::Main(World& world) { return world.FindFirst<Camera>(); }

}  // namespace eng
