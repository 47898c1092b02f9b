#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/content/ContentError.h"
#include "engine/core/World.h"
#include "tests/engine/content/ContentFixture.h"

namespace eng::testing_content {
namespace {

using testing_support::TempDir;

// The error the start-up check gives for the folder, or "" when it passes.
std::string CheckError(const TempDir& dir) {
  World world;
  Content content(dir.path(), TestFactory());
  try {
    content.ValidateAll();
  } catch (const ContentError& e) {
    return e.message;
  }
  return "";
}

TEST(ContentLimits, TemplatesThatDoubleAtEveryStepStopAtTheObjectLimit) {
  TempDir dir;
  // t0 holds t1 twice, t1 holds t2 twice, ...: 2^30 objects asked for.
  for (int i = 0; i < 30; ++i) {
    const std::string next = "t" + std::to_string(i + 1);
    dir.Write("templates/t" + std::to_string(i) + ".json",
              R"({"name": "N", "children": [{"template": ")" + next + R"("}, {"template": ")" + next + R"("}]})");
  }
  dir.Write("templates/t30.json", R"({"name": "Leaf"})");
  EXPECT_EQ(CheckError(dir), "one instance may create at most 100000 objects");
}

// A list that repeats a small picture until the limit is met is named at the entry that met it,
// not inside the picture.
TEST(ContentLimits, TheObjectLimitNamesTheListThatRepeatedATemplate) {
  TempDir dir;
  std::string picture = R"({"name": "Picture", "children": [)";
  for (int i = 0; i < 9; ++i) picture += std::string(i ? ", " : "") + R"({"name": "Stroke"})";
  dir.Write("templates/picture.json", picture + "]}");
  std::string list = R"({"name": "Gallery", "children": [)";
  for (int i = 0; i < 10001; ++i) list += std::string(i ? ", " : "") + R"({"template": "picture"})";
  dir.Write("templates/gallery.json", list + "]}");
  World world;
  Content content(dir.path(), TestFactory());
  try {
    content.ValidateTemplate(world, "gallery");
    ADD_FAILURE() << "no error";
  } catch (const ContentError& e) {
    // 1 + 10 objects per picture: the 10000th picture's last stroke is the 100001st object.
    EXPECT_EQ(e.file, (dir.path() / "templates/gallery.json").string());
    EXPECT_EQ(e.pointer, "/children/9999");
    EXPECT_EQ(e.message, "one instance may create at most 100000 objects");
  }
}

// Content that grows by a factor of 30 over the shipped templates still builds and goes in
// seconds: one object carrying 30,000 components, built, woken and destroyed.
TEST(ContentLimits, ThirtyThousandComponentsOnOneObjectBuildAndGo) {
  TempDir dir;
  std::string components;
  for (int i = 0; i < 30000; ++i) components += std::string(i ? ", " : "") + R"({"type": "Marker"})";
  dir.Write("templates/crowd.json", R"({"name": "Crowd", "components": [)" + components + "]}");
  World world;
  Content content(dir.path(), TestFactory());
  content.ValidateAll();
  Object& crowd = content.Instantiate(world, content.GetTemplate("crowd"));
  EXPECT_EQ(crowd.Components().size(), 30000u);
  world.Destroy(crowd);
  world.Step(0.02);
  EXPECT_EQ(world.Find("Crowd"), nullptr);
}

TEST(ContentLimits, ObjectsNestingAcrossTemplatesStopAtTheDepthLimit) {
  // Five files of 100 levels each, every one ending in the next: each file is shallow enough to
  // read, the whole would recurse 500 objects deep.
  TempDir dir;
  for (int i = 0; i < 5; ++i) {
    std::string chain = i == 4 ? R"({"name": "End"})" : R"({"template": "c)" + std::to_string(i + 1) + R"("})";
    for (int k = 0; k < 100; ++k) chain = R"({"name": "L", "children": [)" + chain + "]}";
    dir.Write("templates/c" + std::to_string(i) + ".json", chain);
  }
  EXPECT_EQ(CheckError(dir), "objects nest deeper than 256 levels");
}

TEST(ContentLimits, NumbersOutsideTheirFieldsRangeAreErrors) {
  auto read = [](auto value, const char* text) {
    BindContext ctx(nullptr, "f.json", "/n");
    try {
      FieldCodec<decltype(value)>::Read(Json::parse(text), value, ctx);
      return std::string("ok");
    } catch (const ContentError& e) {
      EXPECT_EQ(e.pointer, "/n");
      return e.message;
    }
  };
  EXPECT_EQ(read(int{}, "2147483647"), "ok");
  EXPECT_EQ(read(int{}, "-2147483648"), "ok");
  EXPECT_EQ(read(int{}, "4294967296"), "expected a whole number from -2147483648 to 2147483647");
  EXPECT_EQ(read(int{}, "-2147483649"), "expected a whole number from -2147483648 to 2147483647");
  EXPECT_EQ(read(uint8_t{}, "255"), "ok");
  EXPECT_EQ(read(uint8_t{}, "256"), "expected a whole number from 0 to 255");
  EXPECT_EQ(read(uint32_t{}, "-1"), "expected a whole number from 0 to 4294967295");
  EXPECT_EQ(read(uint64_t{}, "18446744073709551615"), "ok");
  EXPECT_EQ(read(int64_t{}, "18446744073709551615"),
            "expected a whole number from -9223372036854775808 to 9223372036854775807");
  EXPECT_EQ(read(float{}, "3.4e38"), "ok");
  EXPECT_EQ(read(float{}, "1e39"), "number out of range");
  EXPECT_EQ(read(float{}, "-1e300"), "number out of range");
}

}  // namespace
}  // namespace eng::testing_content
