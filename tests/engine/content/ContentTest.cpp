/*
 * Builds content into a running World and looks at the objects that come out. The fixture writes
 * the rig and bolt templates to a folder; each test adds the files it needs, registers a Content
 * as a system of the world and then instantiates a template or builds a scene. Several tests
 * follow references: bound inside their own instance, read on first use if they name a template,
 * and read again after a check. The others load scenes, or make builds fail to see that nothing
 * stays behind.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/engine/content/ContentFixture.h"

namespace eng::testing_content {
namespace {

using testing_support::TempDir;

// A rig with a nested arm, a nested template instance and references into both.
const char* const kRig = R"({
  "name": "Rig", "position": [1, 2],
  "components": [{"type": "Walker", "speed": 2.5, "label": "root", "offset": [1, 2, 3], "tint": "#ff000080",
                  "target": "Arm/Hand", "partner": "Hand", "stops": ["Arm", "Arm/Hand", "Bolt/Tip"],
                  "spawn": "parts/bolt"}],
  "children": [
    {"name": "Arm", "rotation": 90, "scale": 2,
     "children": [{"name": "Hand", "position": [1, 0], "components": [{"type": "Walker", "speed": 1}]}]},
    {"template": "parts/bolt", "name": "Bolt", "position": [0, 5]}
  ]
})";

// The root is named BoltRoot so that a renamed instance, Bolt in the rig, can be told from a plain
// copy. Tip starts inactive, so references must also find inactive objects.
const char* const kBolt = R"({
  "name": "BoltRoot", "components": [{"type": "Walker", "label": "bolt", "target": "Tip"}, {"type": "Marker"}],
  "children": [{"name": "Tip", "active": false, "position": [0, 1]}]
})";

class ContentTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_.Write("templates/rig.json", kRig);
    dir_.Write("templates/parts/bolt.json", kBolt);
  }
  Content& AddContent() { return world_.AddSystem<Content>(dir_.path(), TestFactory()); }

  // Declared before world_, so it is destroyed after it: the folder object outlives the Content
  // that the world holds.
  TempDir dir_;
  World world_;
};

TEST_F(ContentTest, InstanceBindsFieldsAndResolvesReferencesInsideItself) {
  Content& content = AddContent();
  Object& rig = content.Instantiate(world_, content.GetTemplate("rig"));

  ASSERT_EQ(rig.Children().size(), 2u);
  Object& arm = *rig.Children()[0];
  Object& bolt = *rig.Children()[1];
  ASSERT_EQ(arm.Children().size(), 1u);
  Object& hand = *arm.Children()[0];
  EXPECT_EQ(arm.Name(), "Arm");
  EXPECT_EQ(hand.Name(), "Hand");
  EXPECT_EQ(bolt.Name(), "Bolt");  // the instance node renames the nested root
  Object* tip = bolt.FindChild("Tip");
  ASSERT_NE(tip, nullptr);
  EXPECT_FALSE(tip->ActiveSelf());

  // Position, rotation and scale of the nodes compose: Rig (1,2) + rotate 90 (scale 2 * (1,0)).
  Vec3 handAt = hand.Position();
  // Hand's (1, 0) doubles to (2, 0), turns to (0, 2) and moves by the rig's (1, 2) to (1, 4). The
  // turn can leave rounding errors, hence the tolerance.
  EXPECT_NEAR(handAt.x, 1, 1e-5);
  EXPECT_NEAR(handAt.y, 4, 1e-5);
  EXPECT_NEAR(bolt.Position().y, 7, 1e-5);

  auto* w = rig.GetComponent<Walker>();
  ASSERT_NE(w, nullptr);
  EXPECT_FLOAT_EQ(w->speed, 2.5f);
  EXPECT_EQ(w->label, "root");
  EXPECT_EQ(w->offset, (Vec3{1, 2, 3}));
  EXPECT_FLOAT_EQ(w->tint.r, 1.0f);
  // Hex 80 is 128, so the alpha is 128 / 255, about 0.502.
  EXPECT_FLOAT_EQ(w->tint.a, 128 / 255.0f);
  EXPECT_EQ(w->target.get(), &hand);
  EXPECT_EQ(w->partner.get(), hand.GetComponent<Walker>());  // a unique bare name is enough
  ASSERT_EQ(w->stops.size(), 3u);
  EXPECT_EQ(w->stops[0].get(), &arm);
  EXPECT_EQ(w->stops[1].get(), &hand);
  EXPECT_EQ(w->stops[2].get(), tip);  // through the renamed nested instance
  ASSERT_TRUE(w->spawn);
  EXPECT_EQ(w->spawn.get()->name, "parts/bolt");
  // Walker notes the state of target in Awake, so this holds only if references are resolved
  // before Awake runs.
  EXPECT_TRUE(w->targetBoundBeforeAwake);

  // The nested template resolves its own names in its own instance.
  auto* bw = bolt.GetComponent<Walker>();
  ASSERT_NE(bw, nullptr);
  EXPECT_EQ(bw->label, "bolt");
  EXPECT_EQ(bw->target.get(), tip);
  EXPECT_NE(bolt.GetComponent<Marker>(), nullptr);
}

TEST_F(ContentTest, ATemplateNamedInAFieldIsReadOnFirstUseAndAMissingOneFailsWhereItWasNamed) {
  // No parts/nut file exists yet; the instance must be built all the same.
  dir_.Write("templates/lazy.json", R"({"name": "Lazy", "components": [{"type": "Walker", "spawn": "parts/nut"}]})");
  Content& content = AddContent();
  Object& lazy = content.Instantiate(world_, content.GetTemplate("lazy"));  // naming it reads nothing
  auto* w = lazy.GetComponent<Walker>();
  ASSERT_NE(w, nullptr);
  // True means that the reference names a template, not that the template was read or exists.
  ASSERT_TRUE(w->spawn);
  try {
    w->spawn.get();
    ADD_FAILURE() << "a missing template was read";
  } catch (const ContentError& e) {
    EXPECT_EQ(e.file, (dir_.path() / "templates/lazy.json").string());
    EXPECT_EQ(e.pointer, "/components/0/spawn");
    EXPECT_EQ(e.message, "no template 'parts/nut'");
  }
  // The failed reading must not be remembered: once the file is there, the same reference has to
  // work.
  dir_.Write("templates/parts/nut.json", kBolt);  // a copy shares what is read through it
  TemplateRef copy = w->spawn;
  ASSERT_NE(copy.get(), nullptr);
  EXPECT_EQ(w->spawn.get(), copy.get());
  EXPECT_EQ(copy.get()->name, "parts/nut");
}

// An asset naming a template, held by a component.
struct Spawner {
  TemplateRef spawn;
  static void Fields(FieldList<Spawner>& f) { f.Add("spawn", &Spawner::spawn); }
};
struct SpawnerHolder : Component {
  std::shared_ptr<Spawner> spawner;
  static void Fields(FieldList<SpawnerHolder>& f) { f.Add("spawner", &SpawnerHolder::spawner); }
};

// The whole check reads every reference at once and lets its readings go when it ends: the
// assets it read are kept, and their references read their templates again (as they are now) on
// first use instead of pointing at what the check let go.
TEST_F(ContentTest, ReferencesTheCheckReadReadTheirTemplatesAgainAfterIt) {
  dir_.Write("templates/parts/nut.json", kBolt);
  dir_.Write("assets/spawner.json", R"({"spawn": "parts/nut"})");
  dir_.Write("templates/user.json", R"({"name": "User", "components": [{"type": "SpawnerHolder", "spawner": "spawner"}]})");
  Factory factory = TestFactory();
  // TestFactory does not know this type, so the test extends its own factory before handing it
  // over.
  factory.Register<SpawnerHolder>("SpawnerHolder");
  Content& content = world_.AddSystem<Content>(dir_.path(), std::move(factory));
  content.ValidateAll();
  // Different text under the same name: a reading kept from the check would still show BoltRoot, a
  // new one shows Nut.
  dir_.Write("templates/parts/nut.json", R"({"name": "Nut"})");
  std::shared_ptr<Spawner> spawner;
  BindContext ctx(&content, "test");
  FieldCodec<std::shared_ptr<Spawner>>::Read(Json("spawner"), spawner, ctx);
  ASSERT_TRUE(spawner && spawner->spawn);
  ASSERT_NE(spawner->spawn.get(), nullptr);
  EXPECT_EQ(spawner->spawn.get()->root["name"], "Nut");
  EXPECT_EQ(&content.GetTemplate("parts/nut"), spawner->spawn.get());
}

TEST_F(ContentTest, TemplateRefInstantiatesAFreshCopyWhoseReferencesAreItsOwn) {
  Content& content = AddContent();
  Object& rig = content.Instantiate(world_, content.GetTemplate("rig"));
  auto* w = rig.GetComponent<Walker>();
  ASSERT_NE(w, nullptr);

  Object& copy = Instantiate(w->spawn, &rig);
  EXPECT_EQ(copy.Parent(), &rig);
  EXPECT_EQ(copy.Name(), "BoltRoot");
  auto* cw = copy.GetComponent<Walker>();
  ASSERT_NE(cw, nullptr);
  EXPECT_EQ(cw->target.get(), copy.FindChild("Tip"));
  // The rig now has two objects named Tip below it; the copy must hold its own, not the one under
  // Bolt.
  EXPECT_NE(cw->target.get(), rig.FindDescendant("Bolt/Tip"));
}

TEST_F(ContentTest, SceneLoaderBuildsObjectsResolvesScenePathsAndReplacesThePreviousScene) {
  dir_.Write("scenes/One.json", R"({"objects": [
    {"name": "Stage", "children": [{"template": "parts/bolt", "name": "Post"}]},
    {"name": "Eye", "components": [{"type": "Walker", "target": "Stage/Post/Tip"}]}
  ]})");
  dir_.Write("scenes/Two.json", R"({"objects": [{"name": "Alone"}]})");
  Content& content = AddContent();
  world_.SetSceneLoader([&content](World& w, const std::string& name) { content.BuildScene(w, name); });
  std::vector<std::string> scenes;
  world_.trace().AddSink([&scenes](const Trace::Fields& line) {
    if (line["ev"] == "scene") scenes.push_back(line["name"]);
  });

  world_.LoadSceneNow("One");
  Object* eye = world_.Find("Eye");
  ASSERT_NE(eye, nullptr);
  auto* w = eye->GetComponent<Walker>();
  ASSERT_NE(w, nullptr);
  // A scene path starts at a top object and goes on into a template instance, here by its new name
  // Post.
  EXPECT_EQ(w->target.get(), world_.Find("Stage/Post/Tip"));
  EXPECT_TRUE(w->target);

  world_.LoadScene("Two");
  world_.Step(0.1);
  EXPECT_EQ(world_.Find("Eye"), nullptr);
  EXPECT_NE(world_.Find("Alone"), nullptr);
  EXPECT_EQ(scenes, (std::vector<std::string>{"One", "Two"}));
}

// Content that fails half way, while building or while resolving references afterwards, must
// leave nothing in the world: no half-built object whose components start and tick unwoken.
TEST_F(ContentTest, FailedInstantiateLeavesNothingThatRuns) {
  struct Case {
    const char* what;
    const char* text;
  };
  // The three cases stop at different stages: in a child after the root and a sibling, while
  // resolving references once the objects exist, and on the node of a nested template.
  const Case cases[] = {
      {"bad component in a child", R"({"name": "Half", "components": [{"type": "Walker"}],
        "children": [{"name": "Ok"}, {"name": "Bad", "components": [{"type": "Nope"}]}]})"},
      {"bad reference after the build",
       R"({"name": "Half", "components": [{"type": "Walker", "target": "Nope"}]})"},
      {"bad nested instance", R"({"name": "Half", "components": [{"type": "Walker"}],
        "children": [{"template": "parts/bolt", "position": "up"}]})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets its own world and a new Content, so that the broken file written for this
    // round is what gets read.
    World world;
    dir_.Write("templates/broken.json", c.text);
    Content& content = world.AddSystem<Content>(dir_.path(), TestFactory());
    // The counter is static and shared by all Walkers, so it is reset before each build.
    Walker::starts = 0;
    EXPECT_THROW(content.Instantiate(world, content.GetTemplate("broken")), ContentError);
    // A step gives any leftover component the chance to start, which the counter would show.
    world.Step(0.1);
    EXPECT_EQ(Walker::starts, 0);
    EXPECT_TRUE(world.Roots().empty());
  }
}

TEST_F(ContentTest, FailedSceneLeavesNothingThatRuns) {
  // Fine is valid and listed before Half, so the whole scene has to be taken back, not just the
  // object that failed.
  dir_.Write("scenes/Broken.json", R"({"objects": [{"name": "Fine", "components": [{"type": "Walker"}]},
    {"name": "Half", "children": [{"name": "Bad", "components": [{"type": "Nope"}]}]}]})");
  Content& content = AddContent();
  Walker::starts = 0;
  EXPECT_THROW(content.BuildScene(world_, "Broken"), ContentError);
  world_.Step(0.1);
  EXPECT_EQ(Walker::starts, 0);
  EXPECT_TRUE(world_.Roots().empty());
}

}  // namespace
}  // namespace eng::testing_content
