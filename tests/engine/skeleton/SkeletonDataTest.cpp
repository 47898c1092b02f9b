/*
 * Tests how SkeletonData is read from JSON and how it answers lookups. The shared rig is parsed
 * into bones, parts, animations and mixes, then the tests check the order of parts, name lookup,
 * mix durations and keyed poses. The last test damages a copy of the same JSON in one place at a
 * time and compares the whole error text, so the wording and the pointer are part of what is fixed
 * here.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/content/ContentError.h"
#include "engine/skeleton/SkeletonData.h"
#include "tests/engine/skeleton/TestRig.h"

namespace eng {
namespace {

using nlohmann::json;

TEST(SkeletonData, ReadsBonesAndPartsInDrawOrder) {
  auto rig = test::Rig();
  ASSERT_EQ(rig->Bones().size(), 2u);
  const BoneData& arm = rig->Bones()[1];
  // A parent given by name is stored as an index into Bones(), with -1 for a bone that has none.
  EXPECT_EQ(arm.parent, 0);
  EXPECT_EQ(arm.setup, (BoneTransform{1, 2, 30, 1, 1}));
  EXPECT_FLOAT_EQ(arm.length, 0.5f);
  EXPECT_EQ(rig->Bones()[0].parent, -1);

  // Sorted by order, ties keeping file order.
  ASSERT_EQ(rig->Parts().size(), 3u);
  // The file lists hand first with order 2, then body and sleeve, both with order 1, so hand moves
  // to the end and the other two stay as they were.
  EXPECT_EQ(rig->Parts()[0].name, "body");
  EXPECT_EQ(rig->Parts()[1].name, "sleeve");
  EXPECT_EQ(rig->Parts()[2].name, "hand");
  const PartData& hand = rig->Parts()[2];
  EXPECT_EQ(hand.shape, PartShape::Ellipse);
  EXPECT_EQ(hand.bone, 1);
  EXPECT_EQ(hand.size, (Vec2{0.2f, 0.1f}));
  EXPECT_FLOAT_EQ(hand.color.r, 1.0f);
  // The last two digits of "#ff000080" are the alpha: hex 80 is 128 out of 255.
  EXPECT_NEAR(hand.color.a, 128 / 255.0f, 1e-6);
  EXPECT_EQ(rig->Parts()[0].points.size(), 3u);
  EXPECT_FLOAT_EQ(rig->Parts()[1].radius, 0.05f);
  // The JSON has no name at its top level; "rig" comes from the file name handed to the
  // BindContext.
  EXPECT_EQ(rig->Name(), "rig");
}

TEST(SkeletonData, DurationByExactNameFirstInStoredOrder) {
  auto rig = test::Rig();
  struct Case {
    const char* name;
    float duration;
  } cases[] = {{"idle", 1}, {"Idle", 3}, {"IDLE", 0}, {"run", 2}, {"run ", 0}, {"missing", 0}, {"", 0}};
  // The rig holds two animations called "idle", of 1 s and 9 s, and the first one wins. Case and
  // trailing spaces count, so "run " is not found, and a name not found gives 0 rather than an
  // error.
  for (const Case& c : cases) EXPECT_FLOAT_EQ(rig->Duration(c.name), c.duration) << '"' << c.name << '"';
  // The result points into the skeleton's own list, so it must not be used after the skeleton is
  // gone. Unlike Duration, this lookup tells a missing name apart by returning null.
  EXPECT_EQ(rig->FindAnimation("idle"), &rig->Animations()[0]);
  EXPECT_EQ(rig->FindAnimation("nope"), nullptr);
}

TEST(SkeletonData, MixIsThePairsOwnElseTheDefault) {
  auto rig = test::Rig();
  EXPECT_FLOAT_EQ(rig->Mix("idle", "run"), 0.4f);
  EXPECT_FLOAT_EQ(rig->Mix("run", "idle"), 0.2f);  // pairs are directed
  // No mix is listed for this pair, so it gets defaultMix.
  EXPECT_FLOAT_EQ(rig->Mix("wave", "run"), 0.2f);
}

TEST(SkeletonData, KeysInterpolateLinearlyAndHoldOutsideTheirRange) {
  auto rig = test::Rig();
  const Animation& wave = *rig->FindAnimation("wave");
  struct Case {
    float time, y;
  } cases[] = {{0, 3}, {0.25f, 3}, {0.5f, 4}, {0.6f, 4.4f}, {0.75f, 5}, {1, 5}};
  // Between the keys at 0.25 (offset 1) and 0.75 (offset 3) the value runs in a straight line. At
  // 0.6 it is 0.35 / 0.5 = 0.7 of the way, so the offset is 2.4 and y is 4.4. Before the first key
  // and after the last, the nearest key's value holds.
  for (const Case& c : cases) {
    // Each time starts from a fresh setup pose, so nothing applied for an earlier time can show in
    // this one.
    auto pose = rig->SetupPose();
    wave.Apply(c.time, pose);
    EXPECT_NEAR(pose[1].y, c.y, 1e-5) << "t=" << c.time;  // setup y 2 plus the key's offset
    EXPECT_FLOAT_EQ(pose[1].rotation, 30);                // untouched channels keep the setup
    EXPECT_EQ(pose[0], BoneTransform{});
  }
}

// Each case breaks the valid rig in one place.
TEST(SkeletonData, MalformedJsonNamesFileAndPointer) {
  // The pointers use array positions, since animation names may repeat. Some cases mark where a
  // rule's edge lies: a key at the same time as the one before it is refused, not just an earlier
  // one, and a bone can't be found under its own name while its parent is being looked up.
  struct Case {
    std::function<void(json&)> breakIt;
    const char* error;
  } cases[] = {
      {[](json& j) { j["animations"][3]["duration"] = "long"; },
       "rig.json: /animations/3/duration: expected a number"},
      {[](json& j) { j["animations"][0].erase("duration"); },
       "rig.json: /animations/0: missing field 'duration'"},
      {[](json& j) { j["animations"][1]["duration"] = -1; },
       "rig.json: /animations/1/duration: must not be negative"},
      {[](json& j) { j["animations"][0]["name"] = ""; }, "rig.json: /animations/0/name: must not be empty"},
      {[](json& j) { j["animations"][0]["tracks"][0]["keys"][1]["time"] = 1.5; },
       "rig.json: /animations/0/tracks/0/keys/1/time: must lie within the animation's duration"},
      {[](json& j) { j["animations"][2]["tracks"][0]["keys"][1]["time"] = 0.25; },
       "rig.json: /animations/2/tracks/0/keys/1/time: must be later than the key before"},
      {[](json& j) { j["animations"][0]["tracks"][0]["keys"] = json::array(); },
       "rig.json: /animations/0/tracks/0/keys: a track needs at least one key"},
      {[](json& j) { j["animations"][0]["tracks"][0]["bone"] = "leg"; },
       "rig.json: /animations/0/tracks/0/bone: no bone 'leg'"},
      {[](json& j) { j["animations"][0]["tracks"].push_back(j["animations"][0]["tracks"][0]); },
       "rig.json: /animations/0/tracks/1/bone: bone 'arm' already has a track in this animation"},
      {[](json& j) { j["animations"][0]["tracks"][0]["keys"][0]["rotaton"] = 1; },
       "rig.json: /animations/0/tracks/0/keys/0/rotaton: unknown field"},
      {[](json& j) { j["bones"][1]["parent"] = "arm"; }, "rig.json: /bones/1/parent: no bone 'arm'"},
      {[](json& j) { j["bones"][1]["name"] = "root"; },
       "rig.json: /bones/1/name: another bone is named 'root'"},
      {[](json& j) { j["bones"][0].erase("name"); }, "rig.json: /bones/0: missing field 'name'"},
      {[](json& j) { j["bones"] = json::array(); }, "rig.json: /bones: a skeleton needs at least one bone"},
      {[](json& j) { j.erase("bones"); }, "rig.json: /: missing field 'bones'"},
      {[](json& j) { j["parts"][1]["shape"] = "circle"; },
       "rig.json: /parts/1/shape: unknown shape 'circle' (rect, roundrect, ellipse or poly)"},
      {[](json& j) { j["parts"][0].erase("size"); }, "rig.json: /parts/0: missing field 'size'"},
      {[](json& j) { j["parts"][1]["points"].erase(0); },
       "rig.json: /parts/1/points: a poly needs at least 3 points"},
      {[](json& j) { j["parts"][0]["color"] = "red"; },
       "rig.json: /parts/0/color: expected a colour like \"#rrggbb\" or \"#rrggbbaa\""},
      {[](json& j) { j["mixes"][0]["to"] = "fly"; }, "rig.json: /mixes/0/to: no animation 'fly'"},
      {[](json& j) { j["defaultMix"] = -0.5; }, "rig.json: /defaultMix: must not be negative"},
      {[](json& j) { j = json::array(); }, "rig.json: /: expected an object"},
  };
  for (const Case& c : cases) {
    // RigJson parses anew on each call, so every case starts from the valid rig and has just one
    // fault.
    json j = test::RigJson();
    c.breakIt(j);
    // The context supplies the file name at the front of each message.
    BindContext ctx(nullptr, "rig.json");
    try {
      SkeletonData::FromJson(j, ctx);
      // This records a failure without throwing, so the remaining cases still run.
      ADD_FAILURE() << "accepted; expected " << c.error;
    } catch (const ContentError& e) {
      EXPECT_EQ(std::string(e.what()), c.error);
    }
  }
}

}  // namespace
}  // namespace eng
