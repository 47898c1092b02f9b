#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/engine/content/ContentFixture.h"

namespace eng::testing_content {
namespace {

using testing_support::TempDir;

// Templates that code adds into an instance land below their paths before it wakes, so their
// components wake with the instance; a path the template lacks names the template.
TEST(InstanceAdditions, AddTemplatesBelowPathsBeforeTheInstanceWakes) {
  TempDir dir;
  dir.Write("templates/frame.json", R"({"name": "Frame",
    "children": [{"name": "Left", "children": [{"name": "Slot", "children": [{"name": "Back"}]}]}, {"name": "Right"}]})");
  dir.Write("templates/pic.json", R"({"name": "Pic", "components": [{"type": "Walker", "target": "Eye"}],
    "children": [{"name": "Eye"}]})");
  World world;
  Content& content = world.AddSystem<Content>(dir.path(), TestFactory());
  const TemplateRef pic(content, "pic", "game.json", "/pictures/0");
  Object& frame = content.Instantiate(world, content.GetTemplate("frame"), nullptr,
                                      {{"Left/Slot", pic}, {"Right", pic}, {"Left", TemplateRef{}}});
  Object* slot = frame.FindDescendant("Left/Slot");
  ASSERT_NE(slot, nullptr);
  ASSERT_EQ(slot->Children().size(), 2u);
  EXPECT_EQ(slot->Children()[0]->Name(), "Back");
  Object* added = frame.FindDescendant("Left/Slot/Pic");
  ASSERT_NE(added, nullptr);
  const Walker* walker = added->GetComponent<Walker>();
  EXPECT_TRUE(walker->targetBoundBeforeAwake);
  EXPECT_EQ(walker->target.get(), added->FindChild("Eye"));
  EXPECT_NE(frame.FindDescendant("Right/Pic"), nullptr);
  EXPECT_EQ(frame.FindChild("Left")->Children().size(), 1u);  // a null template adds nothing

  try {
    content.Instantiate(world, content.GetTemplate("frame"), nullptr, {{"Middle", pic}});
    FAIL() << "expected a content error";
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("frame.json: /: no object 'Middle' to add 'pic' into"), std::string::npos)
        << e.what();
  }
  try {
    content.Instantiate(world, content.GetTemplate("frame"), nullptr,
                        {{"Right", TemplateRef(content, "nope", "game.json", "/pictures/1")}});
    FAIL() << "expected a content error";
  } catch (const ContentError& e) {
    EXPECT_EQ(std::string(e.what()), "game.json: /pictures/1: no template 'nope'");
  }
}

}  // namespace
}  // namespace eng::testing_content
