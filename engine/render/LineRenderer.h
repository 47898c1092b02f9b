/*
 * Holds the data of a drawn polyline: its points, the space they are in, and a colour and width
 * for each end. The values come in through the field list when content is bound, or through the
 * setters at run time, and are read back through the accessors.
 */
#pragma once
#include <vector>

#include "engine/render/Renderer.h"

namespace eng {

// A polyline through `points` (world space, or the object's local space), its colour running
// from startColor to endColor along its length.
class LineRenderer : public Renderer {
 public:
  const std::vector<Vec3>& Points() const { return points_; }
  void SetPoints(std::vector<Vec3> p) { points_ = std::move(p); }
  bool UseWorldSpace() const { return useWorldSpace_; }
  Color StartColor() const { return startColor_; }
  Color EndColor() const { return endColor_; }
  void SetStartColor(Color c) { startColor_ = c; }
  void SetEndColor(Color c) { endColor_ = c; }
  float StartWidth() const { return startWidth_; }
  float EndWidth() const { return endWidth_; }

  static void Fields(FieldList<LineRenderer>& f) {
    f.Add("points", &LineRenderer::points_);
    f.Add("useWorldSpace", &LineRenderer::useWorldSpace_);
    f.Add("startColor", &LineRenderer::startColor_);
    f.Add("endColor", &LineRenderer::endColor_);
    f.Add("startWidth", &LineRenderer::startWidth_);
    f.Add("endWidth", &LineRenderer::endWidth_);
    // The sorting fields are private to Renderer, so its helper registers them here.
    AddSortingFields(f);
  }

 private:
  std::vector<Vec3> points_;
  // False means the points are in the object's local space.
  bool useWorldSpace_ = false;
  Color startColor_;
  Color endColor_;
  float startWidth_ = 0.1f;
  float endWidth_ = 0.1f;
};

}  // namespace eng
