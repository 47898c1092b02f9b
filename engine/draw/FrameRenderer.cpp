/*
 * Turns a world into painter calls, back to front: background, sorted world items, then screen
 * canvases. Sprites, rig parts and interface images all end in DrawShape, while lines and texts
 * reach the painter by their own routes. Geometry is first placed in design pixels with y down,
 * and toTarget_ then scales it to the real target. The drawing helpers rely on the painter_ and
 * toTarget_ that Draw sets beforehand, and they overwrite the shared mesh_ and path_, so each must
 * hand its mesh over before the next begins.
 */
#include "engine/draw/FrameRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/draw/BoneWorldTransforms.h"
#include "engine/draw/ColorBytes.h"
#include "engine/draw/Fill.h"
#include "engine/draw/RadialClip.h"
#include "engine/draw/ShapePath.h"
#include "engine/draw/Stroke.h"
#include "engine/draw/WorldDrawOrder.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"

namespace eng {

namespace {

// Screen points have y up; renderer pixels have y down.
Vec2 ToPixels(Vec3 screen) { return {screen.x, kScreenHeight - screen.y}; }

// Folds object transform, camera and y flip into one matrix, so each vertex costs a single Apply.
// Local z is taken as 0.
Affine2 WorldToPixels(const Object& object, const Camera& camera) {
  return Affine2::Sample([&](Vec2 p) { return ToPixels(camera.WorldToScreenPoint(object.TransformPoint({p.x, p.y, 0}))); });
}

// User-interface objects sit in design-screen pixels already.
Affine2 UiToPixels(const Object& object) {
  return Affine2::Sample([&](Vec2 p) { return ToPixels(object.TransformPoint({p.x, p.y, 0})); });
}

Shape ShapeOf(PartShape s) {
  switch (s) {
    case PartShape::RoundRect:
      return Shape::RoundRect;
    case PartShape::Ellipse:
      return Shape::Ellipse;
    case PartShape::Poly:
      return Shape::Polygon;
    case PartShape::Rect:
      // Leaves the switch for the final return, which also catches values outside the enum.
      break;
  }
  return Shape::Rect;
}

// The software raster as a painter.
class RasterPainter final : public Painter {
 public:
  explicit RasterPainter(Raster& raster) : raster_(raster) {}
  void Clear(SDL_Color color) override { raster_.Clear(color); }
  void Draw(const Mesh& mesh, const Affine2& toPixels) override { raster_.Draw(mesh, toPixels); }
  void DrawImage(const SDL_Surface& image, const std::array<Vec2, 4>& corners, SDL_Color tint) override {
    raster_.DrawImage(image, corners, tint);
  }

 private:
  Raster& raster_;
};

}  // namespace

FrameRenderer::FrameRenderer(TextCache::FontFiles fonts) : texts_(std::move(fonts)) {}

void FrameRenderer::Draw(World& world, SDL_Surface& target) {
  raster_.SetTarget(&target);
  RasterPainter painter(raster_);
  Draw(world, painter, target.w, target.h);
  // The raster holds a bare pointer to the surface's pixels, so it is detached before the caller
  // may free them.
  raster_.SetTarget(nullptr);
}

void FrameRenderer::Draw(World& world, Painter& painter, int width, int height) {
  painter_ = &painter;
  // For a 540x960 target both factors are 0.5, and design pixel (200, 100) lands on (100, 50).
  toTarget_ = Affine2::Scale({width / kScreenWidth, height / kScreenHeight});
  const Camera* camera = Camera::Main(world);
  painter_->Clear(ColorBytes(camera ? camera->Background() : Color{0, 0, 0, 1}));

  // Kept unchanged for the whole frame: a CanvasSpan is a half-open index range into this very
  // list.
  const std::vector<UiEntry> ui = UiDrawOrder(world);
  for (const WorldDrawItem& item : WorldDrawOrder(world, ui)) {
    if (auto* span = std::get_if<CanvasSpan>(&item.what)) {
      for (size_t i = span->first; i < span->last; ++i) DrawUiObject(*ui[i].object);
    } else if (camera) {
      if (auto* sprite = std::get_if<const SpriteRenderer*>(&item.what)) DrawSprite(**sprite, *camera);
      if (auto* line = std::get_if<const LineRenderer*>(&item.what)) DrawLine(**line, *camera);
      if (auto* rig = std::get_if<const SkeletonAnimator*>(&item.what)) DrawRig(**rig, *camera);
    }
  }
  for (const UiEntry& entry : ui)
    if (entry.canvas->Mode() == CanvasMode::Screen) DrawUiObject(*entry.object);
  painter_ = nullptr;
  texts_.EndFrame();
}

// Fill and outline share one mesh, the outline appended second so that it paints over the fill's
// edge. Clipping from index 0 then cuts both to the same sector.
void FrameRenderer::DrawShape(Shape shape, Vec2 size, float corner, std::span<const Vec2> points, const Fill& fill,
                              const Affine2& toPixels) {
  mesh_.Clear();
  ShapePath(shape, size, corner, points, path_);
  // Only authored polygons can be concave or clockwise; the built-in outlines skip those checks.
  if (shape == Shape::Polygon)
    FillPolygon(mesh_, path_, ColorBytes(fill.color));
  else
    FillConvex(mesh_, path_, ColorBytes(fill.color));
  if (fill.outlineWidth > 0) {
    std::vector<StrokePoint> ring;
    ring.reserve(path_.size());
    for (Vec2 p : path_) ring.push_back({p, fill.outlineWidth / 2, ColorBytes(fill.outline)});
    Stroke(mesh_, std::move(ring), true);
  }
  RadialClip(mesh_, 0, fill.radialAmount);
  painter_->Draw(mesh_, toTarget_ * toPixels);
}

void FrameRenderer::DrawSprite(const SpriteRenderer& renderer, const Camera& camera) {
  const Sprite& s = renderer.sprite();
  DrawShape(s.shape, s.size, s.corner, s.points, {renderer.color(), s.outline, s.outlineWidth, 1},
            WorldToPixels(renderer.object(), camera));
}

// Points are projected before stroking, so the object's transform moves them but does not scale
// the width, and only toTarget_ is left to apply.
void FrameRenderer::DrawLine(const LineRenderer& line, const Camera& camera) {
  const std::vector<Vec3>& points = line.Points();
  if (points.size() < 2) return;
  const Object& object = line.object();
  path_.clear();
  for (Vec3 p : points) path_.push_back(ToPixels(camera.WorldToScreenPoint(line.UseWorldSpace() ? p : object.TransformPoint(p))));

  // Colour and width run along the length, as a gradient would.
  std::vector<float> along{0};
  // Points (0,0), (30,0), (30,10) give lengths 0, 30, 40. The middle one gets t = 0.75, so a width
  // going from 2 to 6 is 5 there.
  for (size_t i = 1; i < path_.size(); ++i) {
    Vec2 d = path_[i] - path_[i - 1];
    along.push_back(along.back() + std::hypot(d.x, d.y));
  }
  const float total = along.back();
  // All points project onto one spot, and t would be 0 / 0.
  if (total <= 0) return;
  // Stroke points take half widths: at 100 pixels per unit, a width of 0.2 becomes 10 pixels on
  // either side.
  const float halfPerUnit = camera.PixelsPerUnit() / 2;
  std::vector<StrokePoint> band;
  band.reserve(path_.size());
  for (size_t i = 0; i < path_.size(); ++i) {
    float t = along[i] / total;
    float width = line.StartWidth() + (line.EndWidth() - line.StartWidth()) * t;
    band.push_back({path_[i], width * halfPerUnit, ColorBytes(Lerp(line.StartColor(), line.EndColor(), t))});
  }
  mesh_.Clear();
  Stroke(mesh_, std::move(band), false);
  painter_->Draw(mesh_, toTarget_);
}

void FrameRenderer::DrawRig(const SkeletonAnimator& rig, const Camera& camera) {
  const auto& data = rig.Data();
  if (!data) return;
  const std::vector<Affine2> bones = BoneWorldTransforms(*data, rig.Pose());
  const Affine2 toPixels = WorldToPixels(rig.object(), camera);
  for (const PartData& part : data->Parts()) {
    // Guards the unchecked index below; a part without a valid bone is skipped and the rest of the
    // rig still draws.
    if (part.bone < 0 || static_cast<size_t>(part.bone) >= bones.size()) continue;
    // Applied right to left: the part turns about its own centre, moves to its offset in the
    // bone's space, then follows the bone and the object.
    Affine2 partToPixels = toPixels * bones[part.bone] * Affine2::Translate(part.offset) * Affine2::Rotate(part.rotation);
    DrawShape(ShapeOf(part.shape), part.size, part.radius, part.points, {part.color, {}, 0, 1}, partToPixels);
  }
}

// The image goes first so that a text on the same object lies over it. Without a UiRect, the
// sprite's or the text's own size stands in for the box.
void FrameRenderer::DrawUiObject(const Object& object) {
  const auto* rect = object.GetComponent<UiRect>();
  const Affine2 toPixels = UiToPixels(object);
  if (const auto* image = object.GetComponent<UiImage>(); image && image->IsActiveAndEnabled()) {
    // The picture fills its rectangle; a polygon keeps its authored pixel corners.
    const Sprite& s = image->sprite();
    float amount = image->FillRadial() ? std::clamp(image->FillAmount(), 0.0f, 1.0f) : 1.0f;
    DrawShape(s.shape, rect ? rect->Size() : s.size, s.corner, s.points, {image->color(), s.outline, s.outlineWidth, amount},
              toPixels);
  }
  const auto* text = object.GetComponent<UiText>();
  if (!text || !text->IsActiveAndEnabled()) return;
  const SDL_Color color = ColorBytes(text->color());
  // A size of 0.3 rounds to 0 and is raised to 1. Text is rendered at design size, and toTarget_
  // scales the finished picture.
  const int pixelSize = std::max(1, static_cast<int>(std::lround(text->FontSize())));
  const SDL_Surface* line = texts_.Get(text->Text(), pixelSize, color, text->Bold());
  if (!line) return;
  const float w = static_cast<float>(line->w), h = static_cast<float>(line->h);
  const Vec2 box = rect ? rect->Size() : Vec2{w, h};
  // The origin is the box's centre. A text 100 wide in a box 300 wide starts at -150, 50 or -50
  // for left, right or centre.
  const float left = text->Align() == TextAlign::Left    ? -box.x / 2
                     : text->Align() == TextAlign::Right ? box.x / 2 - w
                                                         : -w / 2;
  const float top = h / 2;  // centred vertically
  // Local y is still up here, so top - h is the lower edge; the corners run clockwise from
  // top-left as seen on screen. The tint is white because the text's colour already went to
  // texts_.Get, leaving only alpha to apply.
  painter_->DrawImage(*line,
                         {toTarget_.Apply(toPixels.Apply({left, top})), toTarget_.Apply(toPixels.Apply({left + w, top})),
                          toTarget_.Apply(toPixels.Apply({left + w, top - h})), toTarget_.Apply(toPixels.Apply({left, top - h}))},
                         {255, 255, 255, color.a});
}

}  // namespace eng
