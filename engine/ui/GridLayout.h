#pragma once
#include "engine/content/Fields.h"
#include "engine/core/Component.h"
#include "engine/math/Vec.h"

namespace eng {

// Places the active children row by row from the top left of its UiRect (or of `columns`
// cells when set): cell i goes to column i % columns, row i / columns.
class GridLayout : public Component {
 public:
  Vec2 CellSize() const { return cellSize_; }
  void SetCellSize(Vec2 s) { cellSize_ = s; }
  Vec2 Spacing() const { return spacing_; }
  void SetSpacing(Vec2 s) { spacing_ = s; }
  int Columns() const;
  // Positions the children now; also done every frame.
  void Apply();

  static void Fields(FieldList<GridLayout>& f) {
    f.Add("cellSize", &GridLayout::cellSize_);
    f.Add("spacing", &GridLayout::spacing_);
    f.Add("columns", &GridLayout::columns_);
    f.Add("padding", &GridLayout::padding_);
  }

 protected:
  void Start() override { Apply(); }
  void Tick(float) override { Apply(); }

 private:
  Vec2 cellSize_{100, 100};
  Vec2 spacing_{0, 0};
  Vec2 padding_{0, 0};  // left, top
  int columns_ = 0;     // 0: as many as fit the width
};

}  // namespace eng
