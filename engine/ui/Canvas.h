#pragma once
#include <string>

#include "engine/content/Fields.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"

namespace eng {

enum class CanvasMode { Screen, Camera };

template <>
struct EnumNames<CanvasMode> {
  static constexpr std::string_view names[] = {"screen", "camera"};
};

// Root of a user-interface tree. Its children are laid out in design-screen pixels. A screen
// canvas draws over the world; a camera canvas is drawn among the world's sorting layers.
class Canvas : public Component {
 public:
  CanvasMode Mode() const { return mode_; }
  void SetCamera(Camera* camera) {
    camera_ = Ref<Camera>(camera);
    if (camera) mode_ = CanvasMode::Camera;
  }
  Camera* BoundCamera() const { return camera_.get(); }
  const std::string& SortingLayer() const { return sortingLayer_; }
  void SetSortingLayer(std::string layer) { sortingLayer_ = std::move(layer); }
  int Order() const { return order_; }

  static void Fields(FieldList<Canvas>& f) {
    f.Add("mode", &Canvas::mode_);
    f.Add("sortingLayer", &Canvas::sortingLayer_);
    f.Add("order", &Canvas::order_);
    f.Check([](const Canvas& c, BindContext& ctx) { ctx.CheckName("sortingLayer", kSortingLayerNames, c.sortingLayer_); });
  }

 private:
  CanvasMode mode_ = CanvasMode::Screen;
  Ref<Camera> camera_;
  std::string sortingLayer_ = "Default";
  int order_ = 0;
};

}  // namespace eng
