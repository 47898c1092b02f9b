#pragma once
#include "engine/content/Fields.h"
#include "engine/core/Component.h"
#include "engine/math/Vec.h"

namespace eng {

class World;

// Orthographic camera looking down -z at its object's position. orthographicSize is half the
// visible height in world units; the width follows the design screen's aspect.
class Camera : public Component {
 public:
  float OrthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float s) { orthographicSize_ = s; }
  Color Background() const { return background_; }

  float PixelsPerUnit() const;
  Vec3 WorldToScreenPoint(Vec3 world) const;     // pixels, z = distance in front
  Vec3 ScreenToWorldPoint(Vec3 screen) const;    // z of the result is the camera's z + screen.z
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;  // (0,0) bottom left, (1,1) top right
  Vec3 WorldToViewportPoint(Vec3 world) const;

  // The first active camera: the one scripts and canvases mean by "the main camera".
  static Camera* Main(World& world);

  static void Fields(FieldList<Camera>& f) {
    f.Add("orthographicSize", &Camera::orthographicSize_);
    f.Add("background", &Camera::background_);
  }

 private:
  float orthographicSize_ = 5;
  Color background_{0.1f, 0.1f, 0.12f, 1};
};

}  // namespace eng
