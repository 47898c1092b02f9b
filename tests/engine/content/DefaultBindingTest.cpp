/*
 * Checks which object a reference gets when the JSON leaves it out, sets it to null or names it.
 * Most cases are rows of a table: each is written as a template, instanced in a world of its own,
 * and the bound objects are turned back into paths by PathBelow for comparison. The later tests
 * cover a required field, a scene with several roots, and objects added into a nested instance
 * through "into".
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/engine/content/ContentFixture.h"

namespace eng::testing_content {
namespace {

using testing_support::TempDir;

// The path of `o` below `root` ("" for none), to compare bindings by name.
std::string PathBelow(const Object* o, const Object& root) {
  // No object gives "" and the root itself gives ".", so a missing binding can't be mistaken for
  // one to the root.
  if (!o) return "";
  if (o == &root) return ".";
  std::string path = o->Name();
  // Walks up and puts each parent's name in front, leaving the root out: Target becomes
  // Flags/Target, then Wave1/Flags/Target, and the walk ends at Level. An object outside `root`
  // would give its path from its own topmost parent.
  for (const Object* p = o->Parent(); p && p != &root; p = p->Parent()) path = p->Name() + "/" + path;
  return path;
}

struct Binding {
  const char* what;
  const char* text;
  const char* carrier;  // the object whose Walker is checked, "." for the root
  const char* target;   // where Walker::target points, "" for nowhere
  const char* partner;  // where Walker::partner's object is, "" for nowhere
};

// Together the rows fix the order of the search: a value in the JSON, null included, beats the
// default; a name is looked up below the carrier first and then in the rest of the instance. A
// nested template counts as an instance of its own, so In stays unbound although the outer
// template has a Target.
const Binding kBindings[] = {
    {"left out: the object named like the field, upper-cased",
     R"({"name": "R", "components": [{"type": "Walker"}],
        "children": [{"name": "Target"}, {"name": "Partner", "components": [{"type": "Walker"}]}]})",
     ".", "Target", "Partner"},
    {"left out: the exact field name",
     R"({"name": "R", "components": [{"type": "Walker"}], "children": [{"name": "Arm", "children": [{"name": "target"}]}]})",
     ".", "Arm/target", ""},
    {"left out with no such object: none",
     R"({"name": "R", "components": [{"type": "Walker"}], "children": [{"name": "Arm"}]})", ".", "", ""},
    {"explicit null: none, though the object exists",
     R"({"name": "R", "components": [{"type": "Walker", "target": null}], "children": [{"name": "Target"}]})", ".", "",
     ""},
    {"explicit path wins over the default",
     R"({"name": "R", "components": [{"type": "Walker", "target": "Arm/Hand"}],
        "children": [{"name": "Target"}, {"name": "Arm", "children": [{"name": "Hand"}]}]})",
     ".", "Arm/Hand", ""},
    {"each wave its own: the carrier's descendants first (first wave)",
     R"({"name": "Level", "children": [
        {"name": "Wave1", "components": [{"type": "Walker"}], "children": [{"name": "Flags", "children": [{"name": "Target"}]}]},
        {"name": "Wave2", "components": [{"type": "Walker"}], "children": [{"name": "Target"}]}]})",
     "Wave1", "Wave1/Flags/Target", ""},
    {"each wave its own: the carrier's descendants first (second wave)",
     R"({"name": "Level", "children": [
        {"name": "Wave1", "components": [{"type": "Walker"}], "children": [{"name": "Flags", "children": [{"name": "Target"}]}]},
        {"name": "Wave2", "components": [{"type": "Walker"}], "children": [{"name": "Target"}]}]})",
     "Wave2", "Wave2/Target", ""},
    {"none below the carrier: the one elsewhere in the instance",
     R"({"name": "Level", "children": [
        {"name": "Wave1", "components": [{"type": "Walker"}], "children": [{"name": "Flags"}]},
        {"name": "Shared", "children": [{"name": "Target"}, {"name": "Partner", "components": [{"type": "Walker"}]}]}]})",
     "Wave1", "Shared/Target", "Shared/Partner"},
    {"an explicit bare name also looks below the carrier first",
     R"({"name": "Level", "children": [
        {"name": "Wave1", "components": [{"type": "Walker", "target": "Stop"}], "children": [{"name": "Stop"}]},
        {"name": "Wave2", "children": [{"name": "Stop"}]}]})",
     "Wave1", "Wave1/Stop", ""},
    {"a nested template's defaults stay inside it",
     R"({"name": "R", "children": [{"name": "Target"}, {"template": "inner", "name": "In"}]})", "In", "", ""},
};

TEST(DefaultBinding, LeftOutReferencesBindToTheObjectNamedLikeTheField) {
  for (const Binding& c : kBindings) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    dir.Write("templates/t.json", c.text);
    // Written for every row, though only the last one refers to it.
    dir.Write("templates/inner.json", R"({"name": "Inner", "components": [{"type": "Walker"}]})");
    World world;
    Content& content = world.AddSystem<Content>(dir.path(), TestFactory());
    Object& root = content.Instantiate(world, content.GetTemplate("t"));
    Object* carrier = std::string(c.carrier) == "." ? &root : root.FindDescendant(c.carrier);
    ASSERT_NE(carrier, nullptr);
    auto* w = carrier->GetComponent<Walker>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(PathBelow(w->target.get(), root), c.target);
    // partner refers to a component, so the path compared is that of the object carrying it; an
    // unbound partner gives "".
    EXPECT_EQ(PathBelow(w->partner ? &w->partner->object() : nullptr, root), c.partner);
  }
}

TEST(DefaultBinding, RequiredFieldLeftOutBindsByName) {
  TempDir dir;
  dir.Write("templates/t.json", R"({"name": "R", "components": [{"type": "Leash"}], "children": [{"name": "Holder"}]})");
  World world;
  Content& content = world.AddSystem<Content>(dir.path(), TestFactory());
  Object& root = content.Instantiate(world, content.GetTemplate("t"));
  // The JSON has no "holder" key at all, yet the required field is satisfied, because the child
  // Holder matches its name with the first letter in upper case.
  EXPECT_EQ(root.GetComponent<Leash>()->holder.get(), root.FindChild("Holder"));
}

// In a scene the whole instance is every object of the scene, whichever root holds it.
TEST(DefaultBinding, SceneObjectsBindAcrossTheScenesRoots) {
  TempDir dir;
  dir.Write("scenes/S.json", R"({"objects": [
    {"name": "Eye", "components": [{"type": "Walker"}]},
    {"name": "Stage", "children": [{"name": "Target"}]}]})");
  World world;
  Content& content = world.AddSystem<Content>(dir.path(), TestFactory());
  content.BuildScene(world, "S");
  auto* w = world.Find("Eye")->GetComponent<Walker>();
  ASSERT_NE(w, nullptr);
  // Target is under Stage and not under Eye, so it is found only if the search goes on from the
  // carrier to the other roots.
  EXPECT_EQ(w->target.get(), world.Find("Stage/Target"));
}

// Objects added into an instance land under the given paths, after the template's own children,
// and their references resolve in the whole instance.
TEST(TemplateInto, AddsObjectsBelowPathsOfTheInstance) {
  TempDir dir;
  dir.Write("templates/frame.json", R"({"name": "Frame", "components": [{"type": "Walker"}],
    "children": [{"name": "Left", "children": [{"name": "Slot", "children": [{"name": "Back"}]}]}, {"name": "Right"}]})");
  dir.Write("templates/pic.json", R"({"name": "Pic", "children": [{"name": "Eye"}]})");
  // Cards is an instance of frame that receives objects at three places. Note points at
  // Right/Added, which another entry of "into" creates, so references can be resolved only once
  // all the additions exist. Added names a bare Eye, which exists only inside the pic instance put
  // under Left/Slot.
  dir.Write("templates/t.json", R"({"name": "T", "children": [{"template": "frame", "name": "Cards", "into": {
    "Left/Slot": [{"template": "pic"}, {"name": "Note", "components": [{"type": "Walker", "target": "Right/Added"}]}],
    "Right": [{"name": "Added", "components": [{"type": "Walker", "target": "Eye"}]}],
    ".": [{"name": "Top", "components": [{"type": "Walker"}], "children": [{"name": "Target"}]}]}}]})");
  World world;
  Content& content = world.AddSystem<Content>(dir.path(), TestFactory());
  Object& t = content.Instantiate(world, content.GetTemplate("t"));
  Object* cards = t.FindChild("Cards");
  ASSERT_NE(cards, nullptr);

  Object* slot = cards->FindDescendant("Left/Slot");
  ASSERT_NE(slot, nullptr);
  // Back comes from frame itself; Pic and Note follow in the order in which "into" lists them.
  ASSERT_EQ(slot->Children().size(), 3u);
  EXPECT_EQ(slot->Children()[0]->Name(), "Back");
  EXPECT_EQ(slot->Children()[1]->Name(), "Pic");
  EXPECT_EQ(slot->Children()[2]->Name(), "Note");
  EXPECT_EQ(slot->Children()[2]->GetComponent<Walker>()->target.get(), cards->FindDescendant("Right/Added"));
  EXPECT_EQ(cards->FindDescendant("Right/Added")->GetComponent<Walker>()->target.get(),
            cards->FindDescendant("Left/Slot/Pic/Eye"));
  Object* top = cards->FindChild("Top");
  ASSERT_NE(top, nullptr);
  // Top leaves its target out, and its own child is the one that matches.
  EXPECT_EQ(top->GetComponent<Walker>()->target.get(), top->FindChild("Target"));
  // The template's own references were bound before the additions: its Walker has no target.
  EXPECT_FALSE(cards->GetComponent<Walker>()->target);
}

}  // namespace
}  // namespace eng::testing_content
