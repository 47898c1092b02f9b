#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "game/const/Common.h"
#include "game/popups/PopupController.h"
#include "tests/game/PlayWorld.h"

// A slightly missed tap lands on nothing rather than on the neighbouring control: within every
// panel each two controls, shown or yet to be shown, keep a fingertip's gap between them.
namespace {

using game_test::PlayWorld;

constexpr float kMinGap = 24;  // design pixels

void Collect(const eng::Object& o, std::vector<const eng::Object*>& out) {
  if (o.GetComponent<eng::Button>()) out.push_back(&o);
  for (const auto& child : o.Children()) Collect(*child, out);
}

// Distance between the edges of two rectangles; negative when they overlap.
float Gap(const eng::ScreenRect& a, const eng::ScreenRect& b) {
  return std::max({b.left - a.right, a.left - b.right, b.bottom - a.top, a.bottom - b.top});
}

void ExpectApart(const PlayWorld& g, const std::string& panel) {
  SCOPED_TRACE(panel);
  const eng::Object* root = g.world.Find(panel);
  ASSERT_NE(root, nullptr);
  std::vector<const eng::Object*> controls;
  Collect(*root, controls);
  ASSERT_GE(controls.size(), 1u);
  for (size_t i = 0; i < controls.size(); ++i)
    for (size_t j = i + 1; j < controls.size(); ++j)
      EXPECT_GE(Gap(controls[i]->GetComponent<eng::UiRect>()->Rect(), controls[j]->GetComponent<eng::UiRect>()->Rect()),
                kMinGap)
          << controls[i]->Name() << " and " << controls[j]->Name();
}

TEST(ControlGaps, EveryPanelKeepsItsControlsApart) {
  PlayWorld g;
  g.Play(0.5);
  ExpectApart(g, "Pause");  // the pause control and the panel's controls
  PopupController::Require().Init(Const::Common::POPUP::COMPLETE);
  g.Play(PlayWorld::kFrame);
  ExpectApart(g, "CompletePopup");
  PopupController::Require().Init(Const::Common::POPUP::CONTINUE);
  g.Play(PlayWorld::kFrame);
  ExpectApart(g, "ContinuePopup");
  g.world.LoadSceneNow("Menu");
  for (const char* panel : {"MenuCanvas/Home", "MenuCanvas/Level", "MenuCanvas/Settings", "MenuCanvas/QuitPanel"})
    ExpectApart(g, panel);
}

}  // namespace
