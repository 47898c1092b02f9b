/*
 * Tests SkeletonAnimator as a component made from JSON, from template file to ticking object.
 * Spawn writes a template into a temporary content folder, loads it through Content and
 * instantiates it in the world, whose Step then moves the animation on. The cases cover field
 * binding, animations chosen by code before or after the object wakes, and the file that each
 * content error blames.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/content/Content.h"
#include "engine/core/World.h"
#include "engine/skeleton/SkeletonAnimator.h"
#include "tests/engine/skeleton/TestRig.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// A content folder with the test rig as skeletons/rig.json and templates written per test.
struct SkeletonAnimatorTest : testing::Test {
  // The test's name is part of the path, so different tests of this fixture don't share a folder
  // even when run at the same time.
  fs::path root = fs::temp_directory_path() /
                  ("skel-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
  World world;
  std::unique_ptr<Content> content;

  void SetUp() override {
    // Clears what a run that stopped before TearDown may have left behind.
    fs::remove_all(root);
    fs::create_directories(root / "skeletons");
    fs::create_directories(root / "templates");
    Write("skeletons/rig.json", test::RigJson());
    Factory factory;
    // Registration has to come before the factory is moved into Content, as templates refer to the
    // component by this name.
    factory.Register<SkeletonAnimator>("SkeletonAnimator");
    content = std::make_unique<Content>(root, std::move(factory));
  }
  void TearDown() override { fs::remove_all(root); }

  // The temporary stream is closed at the end of the statement, so the whole file is written
  // before Content reads it.
  void Write(const std::string& relative, const Json& json) { std::ofstream(root / relative) << json.dump(); }
  // A template whose root object carries one animator with these fields.
  Object& Spawn(const std::string& name, Json fields, Object* parent = nullptr) {
    // fields is a copy, so adding the type doesn't alter the caller's JSON. The name serves as
    // both the file name and the template's name.
    fields["type"] = "SkeletonAnimator";
    Write("templates/" + name + ".json", {{"name", name}, {"components", {fields}}});
    return content->Instantiate(world, content->GetTemplate(name), parent);
  }
};

TEST_F(SkeletonAnimatorTest, BindsItsFieldsAndAdvancesInItsTick) {
  Object& boy = Spawn("boy", {{"skeleton", "rig"}, {"animation", "idle"}, {"loop", true}, {"timeScale", 2}});
  auto* animator = boy.GetComponent<SkeletonAnimator>();
  ASSERT_NE(animator->Data(), nullptr);
  EXPECT_EQ(animator->CurrentName(), "idle");
  EXPECT_FLOAT_EQ(animator->TimeScale(), 2);
  // The steps add up to 0.625 s, doubled by the time scale to 1.25 s.
  world.Step(0.25);
  world.Step(0.375);
  EXPECT_NEAR(animator->CurrentTime(), 0.25f, 1e-5);  // 1.25 s of a looping 1 s animation
  EXPECT_TRUE(animator->State().Current()->Loop());

  // This template names no animation, so its track stays empty although the skeleton is loaded.
  Object& other = Spawn("doctor", {{"skeleton", "rig"}});
  EXPECT_EQ(other.GetComponent<SkeletonAnimator>()->Data(), animator->Data());  // loaded once
  EXPECT_EQ(other.GetComponent<SkeletonAnimator>()->CurrentName(), "");
}

TEST_F(SkeletonAnimatorTest, AnimationNameUsesTheLoopFieldAndEmptyClears) {
  auto* animator = Spawn("boy", {{"skeleton", "rig"}, {"loop", false}}).GetComponent<SkeletonAnimator>();
  animator->SetAnimationName("run");
  EXPECT_FALSE(animator->State().Current()->Loop());
  // Three seconds go past the end of run, which without looping holds at its 2 s duration.
  world.Step(3);
  EXPECT_TRUE(animator->IsComplete());
  EXPECT_FLOAT_EQ(animator->CurrentTime(), 2);
  animator->SetAnimationName("");
  EXPECT_EQ(animator->CurrentName(), "");
  EXPECT_EQ(animator->Pose(), animator->Data()->SetupPose());
}

TEST_F(SkeletonAnimatorTest, PlayingBeforeTheObjectWakesIsNotOverriddenByTheInitialAnimation) {
  Object& forms = world.CreateObject("forms");
  // Under an inactive parent the mouse is built without waking. Its own "idle" would otherwise be
  // started on waking and replace the run chosen in between.
  forms.SetActive(false);
  Object& mouse = Spawn("mouse", {{"skeleton", "rig"}, {"animation", "idle"}, {"loop", true}}, &forms);
  auto* animator = mouse.GetComponent<SkeletonAnimator>();
  animator->SetAnimation("run", false);
  forms.SetActive(true);
  world.Step(0.5);
  EXPECT_EQ(animator->CurrentName(), "run");
  EXPECT_FLOAT_EQ(animator->CurrentTime(), 0.5f);
}

TEST_F(SkeletonAnimatorTest, SkeletonErrorsNameTheRightFile) {
  Json broken = test::RigJson();
  // The file stays valid JSON with a wrong type in one field, so the error comes from reading the
  // skeleton's fields, not from parsing.
  broken["animations"][0]["duration"] = "long";
  Write("skeletons/broken.json", broken);
  struct Case {
    const char* skeleton;
    std::string error;
  } cases[] = {
      {"nope", (root / "templates/nope.json").string() + ": /components/0/skeleton: no skeleton 'nope'"},
      {"broken", (root / "skeletons/broken.json").string() + ": /animations/0/duration: expected a number"},
  };
  // An unknown skeleton name is an error in the template that uses it, while a bad field is an
  // error in the skeleton's own file. Each case spawns a template named after its skeleton, which
  // is why the first path ends in nope.json.
  for (const Case& c : cases) {
    try {
      Spawn(c.skeleton, {{"skeleton", c.skeleton}});
      ADD_FAILURE() << "accepted skeleton " << c.skeleton;
    } catch (const ContentError& e) {
      EXPECT_EQ(std::string(e.what()), c.error);
    }
  }
}

}  // namespace
}  // namespace eng
