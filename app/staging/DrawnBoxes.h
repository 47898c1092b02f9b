#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vec.h"
#include "engine/ui/UiRect.h"

namespace eng {
class Camera;
class Object;
class World;
}  // namespace eng

namespace app {

// An axis-aligned box in world units.
struct WorldBox {
  eng::Vec2 min, max;
  const eng::Object* owner = nullptr;
  bool Overlaps(const WorldBox& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
};

// What an object and its active descendants draw: the box around it, the last place it takes in
// the drawing order, and its depth (world z; smaller stands nearer the camera).
struct ActorBox {
  WorldBox world;
  size_t topDraw = 0;
  const eng::Object* root = nullptr;
  float z = 0;
};

// Whether o draws with a renderer of its own (a sprite, a line or a skeleton rig).
bool DrawsItself(const eng::Object& o);
// Whether `inner` is `outer` or lies below it.
bool Within(const eng::Object& inner, const eng::Object* outer);

// One frame as the camera shows it: everything the world draws, in order, and the screen-space
// pictures that cover the world (the cards, the bar, the banner, the pause control).
class ScreenView {
 public:
  ScreenView(eng::World& world, const eng::Camera& camera);

  std::optional<ActorBox> Box(const eng::Object& o) const;
  // Share (0..1) of the box's sample points that are on screen, under no screen-space picture
  // and under no opaque sprite drawn over the object.
  float Seen(const ActorBox& box) const;
  // Names of what stands nearer than the object (smaller z) yet is drawn under it where they
  // overlap, and of what stands farther yet is drawn over it.
  std::vector<std::string> DrawnOverNearer(const ActorBox& box) const;
  // Whether an opaque flat-topped sprite outside `rig` has its top edge within `tolerance` of
  // `feet` under x: drawn ground. Water, by its name, holds nobody up.
  bool DrawnGroundAt(float x, float feet, float tolerance, const eng::Object& rig) const;

 private:
  struct Item {
    const eng::Object* object;
    WorldBox box;
    float z;
    bool opaqueSprite;
    bool flatTop;  // a rectangle or a polygon: something to stand on
  };
  bool Occluded(eng::Vec3 p, const ActorBox& box) const;

  const eng::Camera& camera_;
  std::vector<eng::ScreenRect> covers_;
  std::vector<Item> items_;  // back to front
  std::multimap<const eng::Object*, size_t> byObject_;
};

}  // namespace app
