/*
 * Tests components that declare their fields as members, from JSON text through instancing to
 * copying. Scout has one field of each kind; Build puts its JSON into a template, loads it and
 * returns the live object. The tests then compare the fields with the objects around them, expect
 * an error at an exact place, or copy the object after its fields were changed by hand.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/content/Content.h"
#include "engine/content/CopyObject.h"
#include "engine/content/Factory.h"
#include "engine/content/Field.h"
#include "engine/core/World.h"
#include "tests/engine/content/ExpectContentError.h"
#include "tests/engine/content/TempDir.h"

namespace eng::testing_content {
namespace {

using testing_support::TempDir;

// Every kind of member field, each declared once by the member itself.
struct Scout : Component, FieldOwner {
  // These two are required: null is refused, and so is leaving one out when no object carries its
  // name. The shelter below may stay unbound.
  ENG_OBJECTS(guide, camp);
  Field<Ref<Object>> shelter{this, "shelter"};
  Field<std::vector<Ref<Object>>> stops{this, "stops"};
  // The last argument is the value the field keeps when the JSON leaves its key out. FieldOwner is
  // a base, so it is already constructed when the fields receive `this`.
  Field<float> pace{this, "pace", 2};
  Field<bool> tired{this, "tired"};
  Field<int> steps{this, "steps", 7};
};

Factory ScoutFactory() {
  Factory f;
  f.Register<Scout>("Scout");
  return f;
}

// This is the tail of a template's text: it starts with the comma after the components array and
// ends with the brace that closes the root object. No field is named like Hill, so a reference
// reaches it only when the JSON says so.
const char* const kCamp =
    R"(, "children": [{"name": "Guide"}, {"name": "Camp"}, {"name": "Shelter"}, {"name": "Hill"}]})";

Object& Build(TempDir& dir, World& world, const std::string& component) {
  dir.Write("templates/t.json", R"({"name": "Trip", "components": [)" + component + "]" + kCamp);
  Content& content = world.AddSystem<Content>(dir.path(), ScoutFactory());
  return content.Instantiate(world, content.GetTemplate("t"));
}

TEST(DeclaredFields, BindTheirOwnKeysAndLeftOutReferencesByName) {
  TempDir dir;
  World world;
  Object& trip =
      Build(dir, world,
            R"({"type": "Scout", "camp": "Hill", "stops": ["Camp", "Hill"], "pace": 3.5, "tired": true})");
  const Scout& s = *trip.GetComponent<Scout>();
  EXPECT_EQ(s.guide.get(), trip.FindChild("Guide")) << "left out: the object named like the field";
  EXPECT_EQ(s.camp.get(), trip.FindChild("Hill")) << "given: the named object";
  EXPECT_EQ(s.shelter.get(), trip.FindChild("Shelter")) << "optional, left out: still bound by name";
  ASSERT_EQ(s.stops.size(), 2u);
  EXPECT_EQ(s.stops[1].get(), trip.FindChild("Hill"));
  EXPECT_FLOAT_EQ(s.pace, 3.5f);
  EXPECT_TRUE(s.tired);
  EXPECT_EQ(s.steps, 7) << "left out: the member's own initial value";
}

TEST(DeclaredFields, ErrorsNameTheFileTheFieldAndWhatIsWrong) {
  struct Case {
    const char* component;
    const char* children;  // replaces the camp's objects
    const char* pointer;
    const char* message;
  };
  const Case cases[] = {
      {R"({"type": "Scout", "pace": "fast"})", nullptr, "/components/0/pace", "expected a number"},
      {R"({"type": "Scout", "steps": 1.5})", nullptr, "/components/0/steps", "expected a whole number"},
      {R"({"type": "Scout", "guide": null})", nullptr, "/components/0/guide", "required, may not be null"},
      {R"({"type": "Scout", "guide": "Nowhere"})", nullptr, "/components/0/guide", "no object 'Nowhere'"},
      {R"({"type": "Scout", "gide": "Guide"})", nullptr, "/components/0/gide", "unknown field"},
      // Left out, and no object to bind by name: the component names the field.
      {R"({"type": "Scout"})", R"(, "children": [{"name": "Guide"}]})", "/components/0",
       "missing required field 'camp'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.component);
    TempDir dir;
    // A case without children of its own gets the usual camp. The last case has only a Guide, so
    // guide binds, camp is reported, and the missing Shelter is no error.
    dir.Write("templates/t.json", std::string(R"({"name": "Trip", "components": [)") + c.component + "]" +
                                      (c.children ? c.children : kCamp));
    World world;
    Content& content = world.AddSystem<Content>(dir.path(), ScoutFactory());
    // Loading and instancing both run inside the lambda, so the error may come from either step.
    ExpectContentError([&] { content.Instantiate(world, content.GetTemplate("t")); },
                       dir.path() / "templates/t.json", c.pointer, c.message);
  }
}

TEST(DeclaredFields, ACopyTakesCurrentValuesAndPointsInsideReferencesAtItself) {
  TempDir dir;
  World world;
  Object& trip = Build(dir, world, R"({"type": "Scout", "stops": ["Camp"]})");
  Object& outside = world.CreateObject("Elsewhere");
  Scout& original = *trip.GetComponent<Scout>();
  // The template left pace out, so it started at 2; a 9 in the copy can only come from the live
  // component.
  original.pace = 9;
  original.tired = true;
  original.shelter = Ref<Object>(&outside);
  Object& copy = CopyObject(trip);
  const Scout& s = *copy.GetComponent<Scout>();
  EXPECT_EQ(s.guide.get(), copy.FindChild("Guide"));
  EXPECT_EQ(s.stops[0].get(), copy.FindChild("Camp"));
  EXPECT_EQ(s.shelter.get(), &outside) << "a reference out of the copied objects is kept";
  EXPECT_FLOAT_EQ(s.pace, 9);
  EXPECT_TRUE(s.tired);
}

}  // namespace
}  // namespace eng::testing_content
