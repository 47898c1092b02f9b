/*
 * Measures where objects are drawn and what hides them. The ScreenView constructor walks the UI
 * and world draw orders once, keeping the rectangles of covering pictures and one item per drawn
 * thing, so an item's index is its place in the draw order. Box merges the items of an object and
 * its active descendants, and Seen and DrawnOverNearer compare the result with the other items.
 * The boxes are taken at construction, so a view has to be built anew after the world moves.
 */
#include "app/staging/DrawnBoxes.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/draw/BoneWorldTransforms.h"
#include "engine/draw/WorldDrawOrder.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiOrder.h"

namespace app {

namespace {

// Sample points per side of a box when measuring how much of it is seen.
constexpr int kSamples = 6;
// Sprites at least this opaque hide what they are drawn over.
constexpr float kOpaque = 0.85f;
// A screen-space picture this faint does not hide the world.
constexpr float kCoverAlpha = 0.3f;
// Depths closer than this count as the same.
constexpr float kSameDepth = 0.01f;

// The first point makes a box of zero size, so an empty optional means nothing was drawn and the
// origin never slips in as a corner.
void Grow(std::optional<WorldBox>& box, eng::Vec3 p) {
  if (!box) box = WorldBox{{p.x, p.y}, {p.x, p.y}};
  box->min = {std::min(box->min.x, p.x), std::min(box->min.y, p.y)};
  box->max = {std::max(box->max.x, p.x), std::max(box->max.y, p.y)};
}

// The corners of a shape of `size` centred on the origin, or a polygon's own points.
std::vector<eng::Vec2> Outline(eng::Vec2 size, const std::vector<eng::Vec2>& points) {
  if (!points.empty()) return points;
  const eng::Vec2 h = size * 0.5f;
  return {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
}

// Every corner is transformed, not just two, so the box still encloses a rotated sprite: a 2 by 2
// square turned 45 degrees gets a box about 2.83 wide. An ellipse is measured by its bounding
// rectangle.
std::optional<WorldBox> SpriteBox(const eng::SpriteRenderer& s) {
  std::optional<WorldBox> box;
  const eng::Sprite& sprite = s.sprite();
  for (eng::Vec2 c :
       Outline(sprite.size, sprite.shape == eng::Shape::Polygon ? sprite.points : std::vector<eng::Vec2>{}))
    Grow(box, s.object().TransformPoint({c.x, c.y, 0}));
  return box;
}

std::optional<WorldBox> RigBox(const eng::SkeletonAnimator& rig) {
  std::optional<WorldBox> box;
  if (!rig.Data()) return box;
  const std::vector<eng::Affine2> bones = eng::BoneWorldTransforms(*rig.Data(), rig.Pose());
  for (const eng::PartData& part : rig.Data()->Parts()) {
    // A part whose bone index lies outside the pose, such as -1, is left out of the box.
    if (part.bone < 0 || static_cast<size_t>(part.bone) >= bones.size()) continue;
    // Read from right to left: a corner is rotated within its part, shifted by the part's offset,
    // then carried along by the bone.
    const eng::Affine2 toRig =
        bones[part.bone] * eng::Affine2::Translate(part.offset) * eng::Affine2::Rotate(part.rotation);
    for (eng::Vec2 c :
         Outline(part.size, part.shape == eng::PartShape::Poly ? part.points : std::vector<eng::Vec2>{})) {
      const eng::Vec2 q = toRig.Apply(c);
      Grow(box, rig.object().TransformPoint({q.x, q.y, 0}));
    }
  }
  return box;
}

std::optional<WorldBox> LineBox(const eng::LineRenderer& line) {
  std::optional<WorldBox> box;
  for (eng::Vec3 p : line.Points()) Grow(box, line.UseWorldSpace() ? p : line.object().TransformPoint(p));
  return box;
}

// Whether world point p falls inside the sprite's own shape.
bool InShape(const eng::SpriteRenderer& s, eng::Vec3 p) {
  // Taking the point back into the sprite's own space lets the tests below use its plain size,
  // whatever the object's transform.
  const eng::Vec3 local = s.object().InverseTransformPoint(p);
  const eng::Sprite& sprite = s.sprite();
  const eng::Vec2 h = sprite.size * 0.5f;
  switch (sprite.shape) {
    case eng::Shape::Ellipse:
      return h.x > 0 && h.y > 0 && (local.x * local.x) / (h.x * h.x) + (local.y * local.y) / (h.y * h.y) <= 1;
    case eng::Shape::Polygon: {
      // Even-odd rule over the polygon's edges.
      bool in = false;
      const auto& pts = sprite.points;
      // With no points, size() - 1 wraps round, but the loop body never runs and j is not used.
      for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++)
        if ((pts[i].y > local.y) != (pts[j].y > local.y) &&
            local.x < (pts[j].x - pts[i].x) * (local.y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
          in = !in;
      return in;
    }
    default:
      return std::abs(local.x) <= h.x && std::abs(local.y) <= h.y;
  }
}

// Goes by the object's name, case-sensitive. The solid words are tested first, so "PoolWall" and
// "RiverBed" are not water.
bool Water(const std::string& name) {
  for (const char* solid : {"Wall", "Bed", "Bottom"})
    if (name.find(solid) != std::string::npos) return false;
  for (const char* word : {"Water", "Pool", "River", "Lake"})
    if (name.find(word) != std::string::npos) return true;
  return false;
}

}  // namespace

// An object counts as within itself; a null outer matches nothing.
bool Within(const eng::Object& inner, const eng::Object* outer) {
  for (const eng::Object* o = &inner; o; o = o->Parent())
    if (o == outer) return true;
  return false;
}

bool DrawsItself(const eng::Object& o) {
  for (const auto& c : o.Components())
    if (c->enabled() && (dynamic_cast<const eng::SpriteRenderer*>(c.get()) ||
                         dynamic_cast<const eng::LineRenderer*>(c.get()) ||
                         dynamic_cast<const eng::SkeletonAnimator*>(c.get())))
      return true;
  return false;
}

ScreenView::ScreenView(eng::World& world, const eng::Camera& camera) : camera_(camera) {
  const std::vector<eng::UiEntry> ui = eng::UiDrawOrder(world);
  for (const eng::UiEntry& entry : ui) {
    const auto* image = entry.object->GetComponent<eng::UiImage>();
    const auto* rect = entry.object->GetComponent<eng::UiRect>();
    // Only screen-space pictures count as covers; those on other canvases are not added here.
    if (entry.canvas->Mode() == eng::CanvasMode::Screen && image && rect && image->IsActiveAndEnabled() &&
        image->color().a >= kCoverAlpha)
      covers_.push_back(rect->Rect());
  }
  for (const eng::WorldDrawItem& item : eng::WorldDrawOrder(world, ui)) {
    std::optional<WorldBox> box;
    const eng::Object* object = nullptr;
    bool opaque = false, flat = false;
    if (auto* sprite = std::get_if<const eng::SpriteRenderer*>(&item.what)) {
      box = SpriteBox(**sprite);
      object = &(*sprite)->object();
      opaque = (*sprite)->color().a >= kOpaque;
      // An ellipse's box top touches the shape at a single point, so DrawnGroundAt does not take
      // it for a floor.
      flat = (*sprite)->sprite().shape != eng::Shape::Ellipse;
    } else if (auto* line = std::get_if<const eng::LineRenderer*>(&item.what)) {
      box = LineBox(**line);
      object = &(*line)->object();
    } else if (auto* rig = std::get_if<const eng::SkeletonAnimator*>(&item.what)) {
      box = RigBox(**rig);
      object = &(*rig)->object();
    }
    // Things without an outline, such as a line with no points, get no item and take up no index.
    if (!box) continue;
    box->owner = object;
    // Must come before the push_back: the current size is the index the new item is about to get.
    byObject_.emplace(object, items_.size());
    items_.push_back({object, *box, object->Position().z, opaque, flat});
  }
}

// Walks down from the object with a stack, skipping inactive children along with all below them.
// topDraw is the highest index found, so the whole actor is ranked by its last drawn part. Nothing
// drawn gives nullopt.
std::optional<ActorBox> ScreenView::Box(const eng::Object& o) const {
  std::optional<WorldBox> box;
  size_t top = 0;
  std::vector<const eng::Object*> stack{&o};
  while (!stack.empty()) {
    const eng::Object* at = stack.back();
    stack.pop_back();
    auto [first, last] = byObject_.equal_range(at);
    for (auto it = first; it != last; ++it) {
      const WorldBox& b = items_[it->second].box;
      Grow(box, {b.min.x, b.min.y, 0});
      Grow(box, {b.max.x, b.max.y, 0});
      top = std::max(top, it->second);
    }
    for (const auto& child : at->Children())
      if (child->ActiveSelf()) stack.push_back(child.get());
  }
  if (!box) return std::nullopt;
  box->owner = &o;
  return ActorBox{*box, top, &o, o.Position().z};
}

bool ScreenView::Occluded(eng::Vec3 p, const ActorBox& box) const {
  // Only later items can hide the actor: with topDraw 7 and 10 items, just 8 and 9 are looked at.
  // The actor's own parts are passed over.
  for (size_t i = box.topDraw + 1; i < items_.size(); ++i) {
    const Item& item = items_[i];
    if (!item.opaqueSprite || p.x < item.box.min.x || p.x > item.box.max.x || p.y < item.box.min.y ||
        p.y > item.box.max.y || Within(*item.object, box.root))
      continue;
    // The box test above is the cheap one; this exact test keeps the empty corners of an ellipse
    // or polygon from hiding anything.
    if (const auto* sprite = item.object->GetComponent<eng::SpriteRenderer>(); sprite && InShape(*sprite, p))
      return true;
  }
  return false;
}

// Gives the seen share of the box, from 0 to 1, by testing a grid of points. A point counts when
// it is on screen, under no cover and not occluded.
float ScreenView::Seen(const ActorBox& box) const {
  int seen = 0;
  for (int i = 0; i < kSamples; ++i)
    for (int j = 0; j < kSamples; ++j) {
      // Samples sit at cell centres, here from about 0.08 to 0.92, so none falls on the box's
      // edge.
      const float u = (i + 0.5f) / kSamples, v = (j + 0.5f) / kSamples;
      const eng::Vec3 p{box.world.min.x + (box.world.max.x - box.world.min.x) * u,
                        box.world.min.y + (box.world.max.y - box.world.min.y) * v, box.z};
      const eng::Vec3 s = camera_.WorldToScreenPoint(p);
      if (s.x < 0 || s.x > eng::kScreenWidth || s.y < 0 || s.y > eng::kScreenHeight) continue;
      if (std::any_of(covers_.begin(), covers_.end(), [&](const eng::ScreenRect& r) {
            return r.Contains({s.x, s.y});
          }))
        continue;
      if (Occluded(p, box)) continue;
      ++seen;
    }
  // Something larger than the view is all seen when it fills the view.
  const eng::Vec2 size = box.world.max - box.world.min;
  const float viewH = camera_.OrthographicSize() * 2, viewW = viewH * eng::kScreenWidth / eng::kScreenHeight;
  // The largest share that could fit in the view. For a box twice as wide as the view and no
  // taller, it is 0.5, so 18 of 36 samples seen gives 0.5 / 0.5 = 1.
  const float most =
      std::min(1.0f, viewW / std::max(size.x, 1e-6f)) * std::min(1.0f, viewH / std::max(size.y, 1e-6f));
  return std::min(1.0f, static_cast<float>(seen) / (kSamples * kSamples) / most);
}

std::vector<std::string> ScreenView::DrawnOverNearer(const ActorBox& box) const {
  std::vector<std::string> out;
  for (size_t i = 0; i < items_.size(); ++i) {
    const Item& item = items_[i];
    if (std::abs(item.z - box.z) < kSameDepth || !item.box.Overlaps(box.world) ||
        Within(*item.object, box.root))
      continue;
    // A smaller z is nearer. For a box at z 2 with topDraw 5, an item at z 1 and index 3 is
    // reported, and so is one at z 3 and index 6.
    const bool nearerUnder = item.z < box.z && i < box.topDraw;
    const bool fartherOver = item.z > box.z && i > box.topDraw;
    if (nearerUnder || fartherOver) out.push_back(item.object->Name());
  }
  return out;
}

bool ScreenView::DrawnGroundAt(float x, float feet, float tolerance, const eng::Object& rig) const {
  // What is drawn on top just under the feet decides: water there holds nobody up.
  const Item* top = nullptr;
  bool ground = false;
  for (const Item& item : items_) {
    if (!item.opaqueSprite || Within(*item.object, &rig) || x < item.box.min.x || x > item.box.max.x)
      continue;
    // Items come in draw order, so the last match is the topmost. With feet at 0 and a tolerance
    // of 0.4, the probe is at -0.1, just below the feet.
    if (item.box.min.y <= feet - tolerance / 4 && feet - tolerance / 4 <= item.box.max.y) top = &item;
    // Ground is a flat-topped item whose upper edge lies within tolerance of the feet, above or
    // below.
    ground = ground ||
             (item.flatTop && std::abs(item.box.max.y - feet) <= tolerance && !Water(item.object->Name()));
  }
  return ground && !(top && Water(top->object->Name()));
}

}  // namespace app
