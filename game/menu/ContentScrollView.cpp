#include "game/menu/ContentScrollView.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Object.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiRect.h"
#include "game/core/Data.h"
#include "game/menu/LevelButton.h"

namespace {

// The pitch always assumes three cells to a row, whatever numberPerRow says.
constexpr float kCellsAcross = 3;

eng::UiRect& RectOf(eng::Object& o) {
  auto* rect = o.GetComponent<eng::UiRect>();
  if (!rect) throw std::logic_error("level grid: '" + o.Name() + "' has no UiRect");
  return *rect;
}

}  // namespace

void ContentScrollView::Awake() { StartRoutine(PreparePlayLevel()); }

eng::Task ContentScrollView::PreparePlayLevel() {
  // The panel's rectangle is laid out by the end of this frame.
  co_await eng::NextFrame();
  MapData* map = Data::Require().CurrentMapData();
  const int count = map ? static_cast<int>(map->listLevel.size()) : 0;
  const float pitch = RectOf(*levelPanel).Size().x / kCellsAcross;

  auto* grid = levelPanel->GetComponent<eng::GridLayout>();
  if (!grid) throw std::logic_error("level grid: '" + levelPanel->Name() + "' has no GridLayout");
  grid->SetCellSize({pitch - 2 * spacing, pitch - 2 * spacing});
  grid->SetSpacing({spacing, 2 * spacing});

  if (count > 0 && !levelButton) throw std::logic_error("level grid: no cell template (levelButton)");
  for (int index = 0; index < count; ++index) {
    eng::Object& cell = eng::Instantiate(levelButton, &*levelPanel);
    auto* button = cell.GetComponent<LevelButton>();
    if (!button) throw std::logic_error("level grid: the cell template carries no LevelButton");
    button->SetIndex(index);
    button->Init();
    listButton.emplace_back(&cell);
  }

  // The new cells are laid out by the end of the next frame.
  co_await eng::NextFrame();
  eng::UiRect& content = RectOf(object());
  const float rows = std::ceil(static_cast<float>(count) / numberPerRow);
  content.SetSize({content.Size().x, RectOf(*topBar).Size().y + rows * pitch});
  ShowCurrentLevel();
}

// The grid opens with the current level's row in the middle of the view, as near as its ends allow.
void ContentScrollView::ShowCurrentLevel() {
  eng::Object* parent = object().Parent();
  auto* scroll = parent ? parent->GetComponent<eng::ScrollRect>() : nullptr;
  if (!scroll) return;
  const int current = Data::Require().IndexLevel();
  if (current < 0 || current >= static_cast<int>(listButton.size()) || !listButton[current]) return;
  scroll->CenterOn(object().Position().y - listButton[current]->Position().y);
}
