/*
 * Copies a small live tree with CopyObject and checks what comes out: values, parent, references,
 * and what remains after a copy that fails. The fixture builds the same tree for each test, a root
 * with one child and a Walker on both, whose references point inside the tree and out of it. The
 * tests then change, copy or destroy parts of it, and step the world before they look at the
 * effects of a removal.
 */
#include "engine/content/CopyObject.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/World.h"
#include "tests/engine/content/ContentFixture.h"

namespace eng::testing_content {
namespace {

using testing_support::TempDir;

// A footprint with a child and references inside it, one out of it and one to nothing.
class CopyObjectTest : public testing::Test {
 protected:
  // The member initializers below run before this body, so the world and its four objects already
  // exist when components are added to them.
  CopyObjectTest() {
    world.AddSystem<Content>(dir.path(), TestFactory());
    world.BeginBuild();
    print.SetLocalPosition({1, 2, 0});
    print.SetLocalRotation(Quat::Euler(0, 0, 30));
    print.SetLocalScale({2, 2, 1});
    toe.SetLocalPosition({0, 1, 0});
    toe.SetActive(false);
    walker = print.AddComponent<Walker>();
    toeWalker = toe.AddComponent<Walker>();
    world.EndBuild(holder);
    walker->speed = 3;  // changed at run time: the copy takes current values
    walker->label = "print";
    walker->target = &toe;
    walker->partner = toeWalker;
    walker->stops = {Ref<Object>(&print), Ref<Object>(&outside), Ref<Object>(&toe)};
    toeWalker->target = &outside;
    toeWalker->SetEnabled(false);
  }

  // The order of these members matters: world must be built before the objects made from it, and
  // it is destroyed before dir, the folder its Content was given.
  TempDir dir;
  World world;
  Object& holder = world.CreateObject("Wave");
  Object& print = world.CreateObject("FootPrint", &holder);
  Object& toe = world.CreateObject("Toe", &print);
  Object& outside = world.CreateObject("Wolf");
  Walker* walker = nullptr;
  Walker* toeWalker = nullptr;
};

TEST_F(CopyObjectTest, CopyTakesChildrenTransformsCurrentFieldsAndPointsInsideReferencesAtItself) {
  Object& copy = CopyObject(print);
  ASSERT_NE(&copy, &print);
  EXPECT_EQ(copy.Parent(), &holder);
  EXPECT_EQ(copy.Name(), "FootPrint");
  EXPECT_EQ(copy.LocalPosition(), print.LocalPosition());
  EXPECT_EQ(copy.LocalRotation(), print.LocalRotation());
  EXPECT_EQ(copy.LocalScale(), print.LocalScale());
  ASSERT_EQ(copy.Children().size(), 1u);
  Object& copyToe = *copy.Children()[0];
  EXPECT_FALSE(copyToe.ActiveSelf());
  EXPECT_EQ(copyToe.LocalPosition(), (Vec3{0, 1, 0}));

  auto* w = copy.GetComponent<Walker>();
  auto* tw = copyToe.GetComponent<Walker>();
  ASSERT_TRUE(w && tw);
  EXPECT_NE(w, walker);
  EXPECT_EQ(w->speed, 3);
  EXPECT_EQ(w->label, "print");
  // The original points at toe, which is inside the copied tree, so the copy must point at its own
  // toe and not at the old one.
  EXPECT_EQ(w->target.get(), &copyToe);
  EXPECT_EQ(w->partner.get(), tw);
  ASSERT_EQ(w->stops.size(), 3u);
  EXPECT_EQ(w->stops[0].get(), &copy);
  EXPECT_EQ(w->stops[1].get(), &outside) << "a reference out of the subtree is kept";
  EXPECT_EQ(w->stops[2].get(), &copyToe);
  EXPECT_TRUE(w->targetBoundBeforeAwake) << "the copy wakes with its fields set";
  EXPECT_EQ(tw->target.get(), &outside);
  EXPECT_FALSE(tw->enabled());

  // Copies are independent of their originals.
  walker->speed = 7;
  world.Destroy(print);
  world.Step(0.1);
  EXPECT_EQ(w->speed, 3);
  EXPECT_EQ(w->target.get(), &copyToe);
}

TEST_F(CopyObjectTest, CopyGoesUnderTheGivenParentOrTheSceneRoot) {
  Object& underWolf = CopyObject(print, &outside);
  EXPECT_EQ(underWolf.Parent(), &outside);
  Object& atRoot = CopyObject(print, nullptr);
  EXPECT_EQ(atRoot.Parent(), nullptr);
  EXPECT_EQ(world.Roots().back().get(), &atRoot);
}

struct Unregistered : Component {};

TEST_F(CopyObjectTest, AComponentTypeTheFactoryDoesNotKnowFailsTheCopyAndLeavesNothing) {
  toe.AddComponent<Unregistered>();
  // The failing copy would go under holder, so a half-built one left behind would raise this count
  // by one.
  const size_t roots = world.Roots().size(), children = holder.Children().size();
  try {
    CopyObject(print);
    ADD_FAILURE() << "copied";
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("Wave/FootPrint/Toe"), std::string::npos) << e.what();
  }
  world.Step(0.1);
  EXPECT_EQ(world.Roots().size(), roots);
  EXPECT_EQ(holder.Children().size(), children);
}

}  // namespace
}  // namespace eng::testing_content
