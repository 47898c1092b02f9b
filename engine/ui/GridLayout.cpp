/*
 * Computes cell positions relative to the centre of the object's own rectangle, with y pointing
 * up. Apply takes the column count from Columns and derives each child's cell from its place among
 * the active children.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/ui/UiRect.h"

namespace eng {

int GridLayout::Columns() const {
  if (columns_ > 0) return columns_;
  auto* rect = object().GetComponent<UiRect>();
  float width = rect ? rect->Size().x : cellSize_.x;
  // n cells need only n - 1 gaps, so one spacing is added to the width: 430 wide with cells of 100
  // and gaps of 10 gives 440 / 110 = 4 columns, where 430 / 110 would give 3.
  return std::max(1, static_cast<int>(std::floor((width - padding_.x * 2 + spacing_.x) / (cellSize_.x + spacing_.x))));
}

void GridLayout::Apply() {
  auto* rect = object().GetComponent<UiRect>();
  Vec2 size = rect ? rect->Size() : Vec2{0, 0};
  int columns = Columns();
  float left = -size.x / 2 + padding_.x, top = size.y / 2 - padding_.y;
  int i = 0;
  for (auto& child : object().Children()) {
    // An inactive child takes no cell, so the ones after it close the gap.
    if (!child->ActiveSelf()) continue;
    int col = i % columns, row = i / columns;
    child->SetLocalPosition({left + col * (cellSize_.x + spacing_.x) + cellSize_.x / 2,
                             top - row * (cellSize_.y + spacing_.y) - cellSize_.y / 2, 0});
    if (auto* r = child->GetComponent<UiRect>()) r->SetSize(cellSize_);
    ++i;
  }
}

}  // namespace eng
