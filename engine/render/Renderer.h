#pragma once
#include <string>

#include "engine/content/Fields.h"
#include "engine/core/Component.h"
#include "engine/math/Vec.h"
#include "engine/render/SortingLayers.h"

namespace eng {

// Base of everything drawn in the world: where it sorts. Higher layers and orders draw on top.
class Renderer : public Component {
 public:
  const std::string& SortingLayer() const { return sortingLayer_; }
  void SetSortingLayer(std::string layer) { sortingLayer_ = std::move(layer); }
  int Order() const { return order_; }
  void SetOrder(int order) { order_ = order; }

  template <class T>
  static void AddSortingFields(FieldList<T>& f) {
    f.Add("sortingLayer", &Renderer::sortingLayer_);
    f.Add("order", &Renderer::order_);
    f.Check([](const Renderer& r, BindContext& ctx) { ctx.CheckName("sortingLayer", kSortingLayerNames, r.sortingLayer_); });
  }

 private:
  std::string sortingLayer_ = "Default";
  int order_ = 0;
};

}  // namespace eng
