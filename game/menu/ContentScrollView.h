#pragma once
#include <vector>

#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"

// The scrolling content of the level panel: once the panel is laid out it sizes the grid's cells
// from the panel's width (three to a row), makes one cell per level of the current map and then
// makes the content tall enough for the top bar and every row. Inside a ScrollRect it then
// scrolls to the current level.
class ContentScrollView : public eng::Component {
 public:
  static void Fields(eng::FieldList<ContentScrollView>& f) {
    f.Add("levelButton", &ContentScrollView::levelButton);
    f.Add("levelPanel", &ContentScrollView::levelPanel);
    f.Add("topBar", &ContentScrollView::topBar);
    f.Add("numberPerRow", &ContentScrollView::numberPerRow);
    f.Add("spacing", &ContentScrollView::spacing);
  }

  // The cells made so far, in level order.
  const std::vector<eng::Ref<eng::Object>>& ListButton() const { return listButton; }

 protected:
  // Starts building the grid.
  void Awake() override;

 private:
  eng::Task PreparePlayLevel();
  void ShowCurrentLevel();

  eng::TemplateRef levelButton;
  eng::Ref<eng::Object> levelPanel;
  eng::Ref<eng::Object> topBar;
  float numberPerRow = 3;
  float spacing = 50;
  std::vector<eng::Ref<eng::Object>> listButton;
};
