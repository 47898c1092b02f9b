/*
 * Tests the two ways to vary an instance of a template: templates that code adds below given
 * paths, and a "set" block in JSON that changes fields and transforms. Both must take effect
 * before the components wake, which the Walker's targetBoundBeforeAwake flag records. The
 * successful cases look at the resulting tree and its values; the failing ones check that the
 * error names the place where the faulty path, field or template was written.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/engine/content/ContentFixture.h"
#include "tests/engine/content/ExpectContentError.h"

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
  // The last two arguments say where the reference was written. No game.json exists in the folder;
  // the name and pointer serve to report a fault, as the last check of this test shows.
  const TemplateRef pic(content, "pic", "game.json", "/pictures/0");
  // The same reference is used for two places and gives each a Pic of its own.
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
  // Both Pics contain an Eye, and this one must be bound to the Eye below itself.
  EXPECT_EQ(walker->target.get(), added->FindChild("Eye"));
  EXPECT_NE(frame.FindDescendant("Right/Pic"), nullptr);
  EXPECT_EQ(frame.FindChild("Left")->Children().size(), 1u);  // a null template adds nothing

  try {
    content.Instantiate(world, content.GetTemplate("frame"), nullptr, {{"Middle", pic}});
    FAIL() << "expected a content error";
  } catch (const ContentError& e) {
    // The path came from code, so there is no place in a file to blame; the message names the
    // template being instanced and its root.
    EXPECT_NE(std::string(e.what()).find("frame.json: /: no object 'Middle' to add 'pic' into"), std::string::npos)
        << e.what();
  }
  try {
    content.Instantiate(world, content.GetTemplate("frame"), nullptr,
                        {{"Right", TemplateRef(content, "nope", "game.json", "/pictures/1")}});
    FAIL() << "expected a content error";
  } catch (const ContentError& e) {
    // Here the place of the faulty reference is reported, not the frame template that it was to be
    // added into.
    EXPECT_EQ(std::string(e.what()), "game.json: /pictures/1: no template 'nope'");
  }
}

// A template with a nested instance, each with a Walker: what instances of it set.
void WriteRig(TempDir& dir) {
  // Values come in layers for the tests to override. The arm gives itself speed 1 and a label, the
  // rig moves the arm to x 5, and an instance of the rig can change both. The rig's own Walker
  // leaves speed out, so it reads 0 unless an instance sets it.
  dir.Write("templates/arm.json", R"({"name": "Arm", "components": [{"type": "Walker", "speed": 1, "label": "arm"}],
    "children": [{"name": "Hand", "position": [0, 2], "components": [{"type": "Walker", "label": "hand"}]}]})");
  dir.Write("templates/rig.json", R"({"name": "Rig", "components": [{"type": "Walker", "label": "rig", "target": "Eye"}],
    "children": [{"name": "Eye"}, {"template": "arm", "position": [5, 0]}, {"name": "Tag", "components": [{"type": "Marker"}]}]})");
}

// An instance gives fields of its template's components and transforms of its objects anew, down
// into nested instances; what it leaves out stays as the template has it.
TEST(InstanceOverrides, SetFieldsAndTransformsOverTheTemplates) {
  TempDir dir;
  WriteRig(dir);
  // Keys of "set" are paths from the instance's root, with "." for the root itself, and each holds
  // transform keys next to component types. For the arm's x the template says 5 and this instance
  // 7, so 7 wins. The empty Marker block changes nothing and is accepted.
  dir.Write("templates/t.json", R"({"name": "T", "children": [{"template": "rig", "name": "Left", "position": [1, 1],
    "set": {".": {"Walker": {"speed": 4}},
            "Arm": {"position": [7, 0], "Walker": {"label": "long arm", "target": "Hand"}},
            "Arm/Hand": {"active": false, "scale": 2, "Walker": {"partner": "Arm"}},
            "Tag": {"Marker": {}}}},
    {"template": "rig", "name": "Right"}]})");
  World world;
  Content& content = world.AddSystem<Content>(dir.path(), TestFactory());
  Object& t = content.Instantiate(world, content.GetTemplate("t"));
  Object& left = *t.FindChild("Left");
  const Walker& root = *left.GetComponent<Walker>();
  EXPECT_EQ(root.speed, 4);
  // Only speed was set on this Walker, so its label and target must survive from the rig:
  // overriding works field by field, not by replacing the component.
  EXPECT_EQ(root.label, "rig");
  EXPECT_EQ(root.target.get(), left.FindChild("Eye"));
  EXPECT_EQ(left.LocalPosition().x, 1);

  Object& arm = *left.FindChild("Arm");
  const Walker& armWalker = *arm.GetComponent<Walker>();
  EXPECT_EQ(arm.LocalPosition().x, 7);
  EXPECT_EQ(armWalker.label, "long arm");
  EXPECT_EQ(armWalker.speed, 1);
  EXPECT_EQ(armWalker.target.get(), arm.FindChild("Hand"));
  EXPECT_TRUE(armWalker.targetBoundBeforeAwake);

  Object& hand = *arm.FindChild("Hand");
  EXPECT_FALSE(hand.ActiveSelf());
  EXPECT_EQ(hand.LocalScale().y, 2);
  // "set" gives the hand a scale and an active flag but no position, so the 2 from the arm
  // template stays.
  EXPECT_EQ(hand.LocalPosition().y, 2);
  // Arm is above Hand, not below it, so the name is found by the wider search through the
  // instance.
  EXPECT_EQ(hand.GetComponent<Walker>()->partner.get(), &armWalker);
  EXPECT_EQ(hand.GetComponent<Walker>()->label, "hand");

  // The other instance of the same template is untouched.
  Object& right = *t.FindChild("Right");
  EXPECT_EQ(right.GetComponent<Walker>()->speed, 0);
  EXPECT_EQ(right.FindChild("Arm")->GetComponent<Walker>()->label, "arm");
  EXPECT_EQ(right.FindChild("Arm")->LocalPosition().x, 5);
  EXPECT_TRUE(right.FindDescendant("Arm/Hand")->ActiveSelf());
}

// What an instance sets is checked as the template's own fields are, and a path, component or
// field that is not there fails where the instance names it.
TEST(InstanceOverrides, WhatIsNotThereFailsWhereTheInstanceSetsIt) {
  struct Case {
    const char* set;
    const char* pointer;
    const char* message;
  };
  // Every pointer leads into t.json, where the instance sets the value, although the objects and
  // components belong to other templates. A slash inside a key is written ~1 in a JSON Pointer, so
  // the key Arm/Foot appears as Arm~1Foot.
  const Case cases[] = {
      {R"({"Arm/Foot": {"position": [1, 0]}})", "/children/0/set/Arm~1Foot", "no object 'Arm/Foot' in template 'rig'"},
      {R"({"Arm": {"Walker": {"sped": 2}}})", "/children/0/set/Arm/Walker/sped", "unknown field"},
      {R"({"Arm": {"Walker": {"speed": "fast"}}})", "/children/0/set/Arm/Walker/speed", "expected a number"},
      {R"({"Arm": {"Walker": {"target": "Toe"}}})", "/children/0/set/Arm/Walker/target", "no object 'Toe'"},
      {R"({"Arm": {"Leash": {"holder": "Eye"}}})", "/children/0/set/Arm/Leash", "object 'Arm' has no Leash"},
      {R"({"Arm": {"Walkr": {}}})", "/children/0/set/Arm/Walkr", "unknown component type 'Walkr'"},
      {R"({"Tag": {"Marker": {"size": 1}}})", "/children/0/set/Tag/Marker", "this component has no fields"},
      {R"({"Arm": {"position": "up"}})", "/children/0/set/Arm/position", "expected [x, y]"},
      {R"({"Arm": 3})", "/children/0/set/Arm", "expected an object of transform keys and component types"},
      {R"(["Arm"])", "/children/0/set", "expected an object of paths in the instance"},
      {R"({"Leashed": {"Leash": {"holder": null}}})", "/children/0/set/Leashed/Leash/holder", "required, may not be null"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    TempDir dir;
    WriteRig(dir);
    // The holder starts out bound to the object itself, so this template is valid until the last
    // case sets the field to null.
    dir.Write("templates/leashed.json", R"({"name": "Leashed", "components": [{"type": "Leash", "holder": "."}]})");
    dir.Write("templates/rig2.json", R"({"name": "Rig2", "children": [{"template": "rig"}, {"template": "leashed"}]})");
    // Only the last case contains "Leashed" and needs rig2, the template that has a Leash. The
    // case that sets a Leash on Arm doesn't match and stays with rig, where Arm has none.
    const std::string over = std::string(c.set).find("Leashed") == std::string::npos ? "rig" : "rig2";
    dir.Write("templates/t.json", std::string(R"({"name": "T", "children": [{"template": ")") + over +
                                      R"(", "set": )" + c.set + "}]}");
    World world;
    Content& content = world.AddSystem<Content>(dir.path(), TestFactory());
    ExpectContentError([&] { content.Instantiate(world, content.GetTemplate("t")); },
                       dir.path() / "templates/t.json", c.pointer, c.message);
  }
}

}  // namespace
}  // namespace eng::testing_content
