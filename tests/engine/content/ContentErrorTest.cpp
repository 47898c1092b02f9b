/*
 * Checks how broken content is reported: a ContentError must carry the file at fault, a JSON
 * pointer into it and a message. The table tests write small JSON files into a TempDir, set a
 * Content with the TestFactory components over it, run ValidateAll and compare the caught error
 * with the expected one. Another test repeats the check on several threads, where timing must not
 * change the answer. The last two cover null in a reference field, which is accepted, and a
 * template requested directly whose file does not exist.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/World.h"
#include "tests/engine/content/ContentFixture.h"
#include "tests/engine/content/ExpectContentError.h"

namespace eng::testing_content {
namespace {

using testing_support::TempDir;

// The error's file and pointer must equal the row's exactly, while fragment is only searched for
// in the message, so a row may leave out wording it does not care about.
struct BadContent {
  const char* what;
  std::map<std::string, std::string> files;  // relative path -> text
  const char* file;                          // the file the error names
  // List entries count from 0. Inside a key '/' is written ~1 and '~' is written ~0, so the key
  // "a/b~c" gives /a~1b~0c. The pointer is empty when the error belongs to the document as a
  // whole, as with a syntax error.
  const char* pointer;
  const char* fragment;  // part of the message
};

// A reference left out of the file is looked up by its field's name, ignoring case: no match is
// accepted unless the field is required, and two matches are an error, so target finds both Target
// and L/target. Paths in a template's messages start below its root, while those in a scene start
// with the top object, as in Y/Target. Where a template nests another, the error names the file
// that holds the faulty text, which may be the inner or the outer one.
const BadContent kCases[] = {
    {"bad JSON syntax",
     {{"templates/a.json", "{\"name\": \"A\",\n}"}},
     "templates/a.json",
     "",
     "parse error at line 2"},
    {"unknown component type",
     {{"templates/a.json",
       R"({"name": "A", "children": [{"name": "B"}, {"name": "C", "components": [{"type": "Nope"}]}]})"}},
     "templates/a.json",
     "/children/1/components/0/type",
     "unknown component type 'Nope'"},
    {"wrong field type",
     {{"templates/a.json",
       R"({"name": "A", "children": [{"name": "B"}, {"name": "C", "components": [{"type": "Walker", "speed": "fast"}]}]})"}},
     "templates/a.json",
     "/children/1/components/0/speed",
     "expected a number"},
    {"wrong type inside a vector",
     {{"templates/a.json", R"({"name": "A", "components": [{"type": "Walker", "offset": [1, "x"]}]})"}},
     "templates/a.json",
     "/components/0/offset/1",
     "expected a number"},
    {"unknown field",
     {{"templates/a.json", R"({"name": "A", "components": [{"type": "Walker", "sped": 1}]})"}},
     "templates/a.json",
     "/components/0/sped",
     "unknown field"},
    {"required field left out",
     {{"templates/a.json", R"({"name": "A", "components": [{"type": "Leash"}]})"}},
     "templates/a.json",
     "/components/0",
     "missing required field 'holder' (no object named 'Holder')"},
    {"required field null",
     {{"templates/a.json", R"({"name": "A", "components": [{"type": "Leash", "holder": null}]})"}},
     "templates/a.json",
     "/components/0/holder",
     "required, may not be null"},
    {"fields on a component that has none",
     {{"templates/a.json", R"({"name": "A", "components": [{"type": "Marker", "x": 1}]})"}},
     "templates/a.json",
     "/components/0",
     "has no fields"},
    {"unknown node key, escaped in the pointer",
     {{"templates/a.json", R"({"name": "A", "a/b~c": 1})"}},
     "templates/a.json",
     "/a~1b~0c",
     "unknown key"},
    {"missing name",
     {{"templates/a.json", R"({"name": "A", "children": [{"position": [0, 0]}]})"}},
     "templates/a.json",
     "/children/0/name",
     "needs a name"},
    {"reference to a missing object",
     {{"templates/a.json",
       R"({"name": "A", "components": [{"type": "Walker", "target": "Arm/Nope"}], "children": [{"name": "Arm"}]})"}},
     "templates/a.json",
     "/components/0/target",
     "no object 'Arm/Nope'"},
    {"bare name that is not unique",
     {{"templates/a.json", R"({"name": "A", "components": [{"type": "Walker", "target": "Hand"}],
        "children": [{"name": "L", "children": [{"name": "Hand"}]}, {"name": "R", "children": [{"name": "Hand"}]}]})"}},
     "templates/a.json",
     "/components/0/target",
     "'Hand' matches two objects: L/Hand and R/Hand"},
    {"left-out reference whose name matches twice",
     {{"templates/a.json", R"({"name": "A", "children": [
        {"name": "Wave1", "children": [{"name": "Flags", "children": [{"name": "Target"}]}]},
        {"name": "Wave2", "children": [{"name": "Target"}]},
        {"name": "Boy", "components": [{"type": "Marker"}, {"type": "Walker"}]}]})"}},
     "templates/a.json",
     "/children/2/components/1/target",
     "'Target' matches two objects: Wave1/Flags/Target and Wave2/Target"},
    {"left-out reference whose name matches twice below its object",
     {{"templates/a.json", R"({"name": "A", "components": [{"type": "Walker"}],
        "children": [{"name": "Target"}, {"name": "L", "children": [{"name": "target"}]}]})"}},
     "templates/a.json",
     "/components/0/target",
     "'Target' matches two objects: Target and L/target"},
    {"left-out component reference to an object without that component",
     {{"templates/a.json", R"({"name": "A", "components": [{"type": "Walker"}], "children": [{"name": "Partner"}]})"}},
     "templates/a.json",
     "/components/0/partner",
     "object 'Partner' has no component"},
    {"left-out reference in a scene whose name matches twice",
     {{"scenes/S.json", R"({"objects": [{"name": "X", "components": [{"type": "Walker"}]},
        {"name": "Y", "children": [{"name": "Target"}]}, {"name": "Target"}]})"}},
     "scenes/S.json",
     "/objects/0/components/0/target",
     "'Target' matches two objects: Y/Target and Target"},
    {"missing entry in a list of references",
     {{"templates/a.json",
       R"({"name": "A", "components": [{"type": "Walker", "stops": ["Arm", "Leg"]}], "children": [{"name": "Arm"}]})"}},
     "templates/a.json",
     "/components/0/stops/1",
     "no object 'Leg'"},
    {"component reference to an object without that component",
     {{"templates/a.json",
       R"({"name": "A", "components": [{"type": "Walker", "partner": "Arm"}], "children": [{"name": "Arm"}]})"}},
     "templates/a.json",
     "/components/0/partner",
     "has no component"},
    {"unknown template in a node",
     {{"templates/a.json", R"({"name": "A", "children": [{"template": "ghost"}]})"}},
     "templates/a.json",
     "/children/0/template",
     "no template 'ghost'"},
    {"unknown template in a field",
     {{"templates/a.json", R"({"name": "A", "components": [{"type": "Walker", "spawn": "ghost"}]})"}},
     "templates/a.json",
     "/components/0/spawn",
     "no template 'ghost'"},
    {"error inside a nested template names the nested file",
     {{"templates/a_outer.json", R"({"name": "A", "children": [{"template": "b_inner"}]})"},
      {"templates/b_inner.json", R"({"name": "B", "components": [{"type": "Walker", "speed": []}]})"}},
     "templates/b_inner.json",
     "/components/0/speed",
     "expected a number"},
    {"into an unknown path",
     {{"templates/a.json", R"({"name": "A", "children": [{"template": "b", "into": {"Slot/Nope": [{"name": "X"}]}}]})"},
      {"templates/b.json", R"({"name": "B", "children": [{"name": "Slot"}]})"}},
     "templates/a.json",
     "/children/0/into/Slot~1Nope",
     "no object 'Slot/Nope' in template 'b'"},
    {"into that is not an object",
     {{"templates/a.json", R"({"name": "A", "children": [{"template": "b", "into": [{"name": "X"}]}]})"},
      {"templates/b.json", R"({"name": "B"})"}},
     "templates/a.json",
     "/children/0/into",
     "expected an object of paths"},
    {"into a path with no list",
     {{"templates/a.json", R"({"template": "b", "into": {".": {"name": "X"}}})"}, {"templates/b.json", R"({"name": "B"})"}},
     "templates/a.json",
     "/into/.",
     "expected a list of objects"},
    {"a bad object added into an instance names the adding file",
     {{"templates/a.json",
       R"({"name": "A", "children": [{"template": "b", "into": {"Slot": [{"name": "X"}, {"name": "Y", "components": [{"type": "Walker", "target": "Nope"}]}]}}]})"},
      {"templates/b.json", R"({"name": "B", "children": [{"name": "Slot"}]})"}},
     "templates/a.json",
     "/children/0/into/Slot/1/components/0/target",
     "no object 'Nope'"},
    {"error in a scene",
     {{"scenes/S.json",
       R"({"objects": [{"name": "X"}, {"name": "Y", "components": [{"type": "Walker", "label": 3}]}]})"}},
     "scenes/S.json",
     "/objects/1/components/0/label",
     "expected a string"},
    {"a scene's path to an object only a template has",
     {{"templates/a.json", R"({"name": "Stray"})"},
      {"scenes/S.json", R"({"objects": [{"name": "Y", "components": [{"type": "Walker", "target": "Stray"}]}]})"}},
     "scenes/S.json",
     "/objects/0/components/0/target",
     "no object 'Stray'"},
    {"key given twice names both lines",
     {{"templates/a.json", "{\"name\": \"A\",\n \"components\": [{\"type\": \"Walker\",\n  \"speed\": 1,\n  \"speed\": 2}]}"}},
     "templates/a.json",
     "/components/0/speed",
     "key 'speed' given twice, on line 3 and on line 4"},
    {"scene without objects",
     {{"scenes/S.json", R"({"things": []})"}},
     "scenes/S.json",
     "",
     "list \"objects\""},
};

// Every broken file is found by the start-up check, which names the file, the pointer and why.
TEST(ContentErrors, ValidateAllReportsFilePointerAndMessage) {
  for (const BadContent& c : kCases) {
    SCOPED_TRACE(c.what);
    // A fresh folder per row, because ValidateAll looks at the whole folder and files left from an
    // earlier row would add faults of their own.
    TempDir dir;
    for (const auto& [path, text] : c.files) dir.Write(path, text);
    World world;
    Content content(dir.path(), TestFactory());
    try {
      content.ValidateAll();
      ADD_FAILURE() << "no error";
    } catch (const ContentError& e) {
      EXPECT_EQ(e.file, (dir.path() / c.file).string());
      // A left-out optional reference still gets the pointer its key would have had, as in
      // /components/0/target, while a missing required field is reported at the component itself,
      // /components/0.
      EXPECT_EQ(e.pointer, c.pointer);
      EXPECT_NE(e.message.find(c.fragment), std::string::npos) << e.message;
      // what() shows an empty pointer as "/", so a syntax error reads as the file, ": /: " and the
      // message, while the pointer member itself stays empty.
      const std::string shown = std::string(c.pointer).empty() ? "/" : c.pointer;
      EXPECT_EQ(std::string(e.what()), e.file + ": " + shown + ": " + e.message);
    }
  }
}

// On several threads the check reports what it reports on one: the first broken file in path
// order (templates before scenes), however the threads meet the files. The files share a template
// and an asset, which the threads read while building at once.
TEST(ContentErrors, ThreadedCheckReportsTheFirstBrokenFile) {
  TempDir dir;
  dir.Write("assets/warm.json", R"({"main": "#ff8800"})");
  dir.Write("templates/shared.json", R"({"name": "Shared", "components": [{"type": "Walker", "palette": "warm"}]})");
  // Each file reaches shared twice, as a child and through spawn, and warm twice, directly and
  // inside shared, so threads building different files can need the same two readings at the same
  // time.
  const std::string good =
      R"({"name": "T", "children": [{"template": "shared"}], "components": [{"type": "Walker", "palette": "warm", "spawn": "shared"}]})";
  // Two-digit numbers keep path order equal to number order, since t9 would sort after t10. The
  // loop writes 40 valid files, t10 to t49.
  for (int i = 10; i < 50; ++i) dir.Write("templates/t" + std::to_string(i) + ".json", good);
  dir.Write("scenes/S.json", R"({"objects": [{"template": "t10"}]})");
  {
    // This Content ends with its block, before files are overwritten below. Its pass shows that
    // the shared files are valid, so a later error can only come from the files broken afterwards.
    World world;
    Content content(dir.path(), TestFactory());
    EXPECT_NO_THROW(content.ValidateAll(8));
  }
  // The first broken file takes long to fail, the next fails at once.
  std::string slow = R"({"name": "T", "children": [)";
  // Entries 0 to 2999 are valid and each ends in a comma; the bad object appended below becomes
  // entry 3000. The instance needs 1 + 3000 + 1 = 3002 objects, well under the limit of 100000, so
  // the wrong speed is the error met.
  for (int i = 0; i < 3000; ++i) slow += R"({"template": "shared"}, )";
  dir.Write("templates/t31.json", slow + R"({"name": "X", "components": [{"type": "Walker", "speed": "fast"}]}]})");
  // Next after t31 in path order and broken in its first child, so with several threads it can
  // fail while t31 is still building. Reporting the first error in time would then name this file.
  dir.Write("templates/t32.json", R"({"name": "T", "children": [{"template": "ghost"}]})");
  // R.json sorts before S.json but is a scene, so the broken templates must still win over it.
  dir.Write("scenes/R.json", R"({"things": []})");
  for (size_t threads : {1, 2, 4, 8}) {
    // Thread timing differs between runs, so a single right answer proves little; each thread
    // count is tried five times.
    for (int run = 0; run < 5; ++run) {
      SCOPED_TRACE(std::to_string(threads) + " threads, run " + std::to_string(run));
      World world;
      Content content(dir.path(), TestFactory());
      try {
        content.ValidateAll(threads);
        ADD_FAILURE() << "no error";
      } catch (const ContentError& e) {
        EXPECT_EQ(e.file, (dir.path() / "templates/t31.json").string());
        EXPECT_EQ(e.pointer, "/children/3000/components/0/speed");
      }
    }
  }
}

// Each kind of reference, given what names nothing, fails at the reference itself.
TEST(ContentErrors, ReferencesToNothingFailAtTheReference) {
  struct Case {
    const char* where;  // the pointer of the reference
    const char* value;
    const char* message;
  };
  // Null is listed only for the template of a node, which needs a name; the three fields allow it,
  // as the next test checks. An empty string gets the same message as a number: it is refused as a
  // name, not looked up.
  const Case cases[] = {
      {"/children/0/template", "null", "expected a template name"},
      {"/children/0/template", "3", "expected a template name"},
      {"/children/0/template", "\"\"", "expected a template name"},
      {"/children/0/template", "\"ghost\"", "no template 'ghost'"},
      {"/components/0/spawn", "3", "expected a template name"},
      {"/components/0/spawn", "\"\"", "expected a template name"},
      {"/components/0/spawn", "\"ghost\"", "no template 'ghost'"},
      {"/components/0/target", "3", "expected the path of an object"},
      {"/components/0/target", "\"\"", "expected the path of an object"},
      {"/components/0/target", "\"ghost\"", "no object 'ghost'"},
      {"/components/0/palette", "3", "expected an asset name or an object"},
      {"/components/0/palette", "\"\"", "expected an asset name or an object"},
      {"/components/0/palette", "\"ghost\"", "no asset 'ghost'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.where) + " = " + c.value);
    TempDir dir;
    const bool node = std::string(c.where).starts_with("/children");
    // The text after the last slash is the field to set: /components/0/spawn with the value 3
    // writes a Walker with "spawn": 3. Rows under /children set a child's template instead and do
    // not use this.
    const std::string field = std::string(c.where).substr(std::string(c.where).rfind('/') + 1);
    dir.Write("templates/a.json", node ? R"({"name": "A", "children": [{"template": )" + std::string(c.value) + "}]}"
                                       : R"({"name": "A", "components": [{"type": "Walker", ")" + field +
                                             "\": " + c.value + "}]}");
    World world;
    Content content(dir.path(), TestFactory());
    ExpectContentError([&] { content.ValidateAll(); }, dir.path() / "templates/a.json", c.where, c.message);
  }
}

// Null differs from a wrong value, which the table above rejects, and from a left-out object
// reference, which is looked up by the field's name. Building an instance, not just checking the
// folder, shows what the component ends up holding.
TEST(ContentErrors, NullLeavesAFieldReferenceEmpty) {
  TempDir dir;
  dir.Write("templates/a.json",
            R"({"name": "A", "components": [{"type": "Walker", "spawn": null, "target": null, "palette": null}]})");
  World world;
  Content content(dir.path(), TestFactory());
  Walker* w = content.Instantiate(world, content.GetTemplate("a")).GetComponent<Walker>();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->spawn);
  EXPECT_FALSE(w->target);
  EXPECT_EQ(w->palette, nullptr);
}

// No content names this template, so there is no reference to point at and the error gives the
// path that was tried: nowhere/thing becomes templates/nowhere/thing.json. A bad reference inside
// content reports the file and pointer of the reference instead.
TEST(ContentErrors, MissingTemplateNamesItsFile) {
  TempDir dir;
  Content content(dir.path(), TestFactory());
  try {
    content.GetTemplate("nowhere/thing");
    ADD_FAILURE() << "no error";
  } catch (const ContentError& e) {
    EXPECT_EQ(e.file, (dir.path() / "templates/nowhere/thing.json").string());
    EXPECT_NE(e.message.find("cannot read"), std::string::npos) << e.message;
  }
}

}  // namespace
}  // namespace eng::testing_content
