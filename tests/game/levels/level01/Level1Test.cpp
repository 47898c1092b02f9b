/*
 * Plays level 1 in a simulated game and checks it through the trace, the list of event lines the
 * run writes. A test builds a PlayWorld, advances it to the cards, taps pass or fail, then
 * searches the trace by index to prove which event followed which. State that is gone by the end
 * of a run, such as positions, sound and shaking, is sampled in an onEvent callback at the moment
 * its line appears. Other tests restart the level during its opening, feed it damaged templates,
 * or load the skeleton files directly and sample their animations.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/content/ContentError.h"
#include "engine/content/BindContext.h"
#include "engine/skeleton/SkeletonData.h"
#include "game/core/Gamemanager.h"
#include "game/waves/CameraShake.h"
#include "tests/game/levels/LevelTimings.h"
#include "game/levels/level01/Wave1.h"
#include "tests/game/PlayWorld.h"

namespace level01_test {

using namespace levels_test;
namespace {

using Fields = eng::Trace::Fields;


bool IsCardsShow(const Fields& line) { return line["ev"] == "cards" && line["op"] == "show"; }

// Index of the first line at or after `from` that satisfies `match`; the line count when none does.
template <class F>
size_t Find(const PlayWorld& g, F match, size_t from = 0) {
  // Searches chain: a miss returns the line count, and a search begun there misses again at once.
  // A test can therefore look for tap, item, result and popup in turn and check only the last
  // index.
  for (size_t i = from; i < g.lines.size(); ++i)
    if (match(g.lines[i])) return i;
  return g.lines.size();
}

// The shows are counted from the start of the trace, not from this call. After a replay the first
// run's show is still in the list, so the caller passes n = 2 to wait for the new one.
void RunToCards(PlayWorld& g, double maxSeconds, int n = 1) {
  g.RunUntil([&] { return static_cast<int>(std::count_if(g.lines.begin(), g.lines.end(), IsCardsShow)) >= n; },
             maxSeconds, "cards shown");
  // Let the cards take their places (their start-up runs in the next frame) before a tap.
  g.Play(0.5);
}

// Order matters here, as does the absence of other entries: the restart test compares this whole
// list with the animations of the new run, so a change to the opening's sequence has to be
// repeated here.
const std::vector<std::string> kOpening = {"Doctor1 worry 1", "Doctor2 worry 1", "Doctor1 worry 2", "Doctor2 worry 2",
                                           "Boy 0/afraid",    "Boy 0/run",       "Boy 0/afraid",    "Boy 0/run",
                                           "Boy 0/laser"};

TEST(Level1, PassPlaysTheOpeningThenTheMouseOpensTheWay) {
  PlayWorld g;
  // The flags start at the value their check rejects, so a callback that never fires fails the
  // test. The -1 in boyFromStopAtCards also means "not sampled yet".
  struct {
    bool quakeHeardAtShake = false;
    float boyFromStopAtCards = -1, cameraFromLaserView = -1;
    bool laserShownAtCards = false, quakeHeardAtCards = true, shakingAtCards = true;
    float boyFromFinishAtResult = -1;
    bool movingAtResult = true;
  } seen;
  // Runs while the game is still at the moment of the line. Reading the same objects after
  // RunToCards would see them half a second later.
  g.onEvent = [&](const Fields& line) {
    if (line["ev"] == "camera" && line["op"] == "shake")
      seen.quakeHeardAtShake = g.Level<Map2::Level1::Wave1>("Earthquake").GetComponent<eng::AudioSource>()->IsPlaying();
    // A distance is never negative, so the first sample closes this branch and a later show of the
    // cards can't overwrite it.
    if (IsCardsShow(line) && seen.boyFromStopAtCards < 0) {
      seen.boyFromStopAtCards = PlanarDistance(g.Level<Map2::Level1::Wave1>("Boy").Position(), g.Level<Map2::Level1::Wave1>("FlagStopBoyRun").Position());
      seen.cameraFromLaserView = PlanarDistance(g.CameraPosition(), g.Level<Map2::Level1::Wave1>("CameraView2").Position());
      seen.laserShownAtCards = g.Level<Map2::Level1::Wave1>("Laser").ActiveInHierarchy();
      seen.quakeHeardAtCards = g.Level<Map2::Level1::Wave1>("Earthquake").GetComponent<eng::AudioSource>()->IsPlaying();
      seen.shakingAtCards = eng::Camera::Main(g.world)->object().GetComponent<CameraShake>()->IsShaking();
    }
    if (line["ev"] == "result") {
      seen.boyFromFinishAtResult = PlanarDistance(g.Level<Map2::Level1::Wave1>("Boy").Position(), g.Level<Map2::Level1::Wave1>("FlagStopBoyRun2").Position());
      seen.movingAtResult = g.Wave<Map2::Level1::Wave1>().AnyMoveRunning();
    }
  };

  RunToCards(g, 40);
  EXPECT_LT(seen.boyFromStopAtCards, kSamePlace);
  EXPECT_LT(seen.cameraFromLaserView, 1.0f) << "the short shake before the laser may leave the camera a little off";
  EXPECT_TRUE(seen.laserShownAtCards);
  EXPECT_TRUE(seen.quakeHeardAtShake);
  EXPECT_FALSE(seen.quakeHeardAtCards);
  EXPECT_FALSE(seen.shakingAtCards);
  const Fields laser = g.First("anim", "name", "0/laser");

  g.Tap(true);
  g.RunUntilEvent("popup", 15);

  ExpectAnimations(g, kOpening, {"Mouse attack", "Mouse idle", "Boy 0/run"});
  // Each search starts where the previous one ended, so the final bound check on popup proves both
  // that the four events exist and that they came in this order.
  const size_t tap = Find(g, [](const Fields& l) { return l["ev"] == "cards" && l["op"] == "tap"; });
  const size_t item = Find(g, [](const Fields& l) { return l["ev"] == "item"; }, tap);
  const size_t result = Find(g, [](const Fields& l) { return l["ev"] == "result"; }, item);
  const size_t popup = Find(g, [](const Fields& l) { return l["ev"] == "popup"; }, result);
  ASSERT_LT(popup, g.lines.size()) << "tap, item, result and popup in this order";
  EXPECT_EQ(g.lines[tap]["state"], "PASS");
  EXPECT_EQ(g.lines[popup]["type"], "COMPLETE");
  EXPECT_LT(seen.boyFromFinishAtResult, kSamePlace);
  EXPECT_FALSE(seen.movingAtResult);

  std::vector<std::string> camera;
  for (const Fields& c : g.Events("camera")) camera.push_back(c["op"]);
  // The whole run is compared, so a second shake, or a stop without its shake, would show up as an
  // extra entry.
  EXPECT_EQ(camera, (std::vector<std::string>{"shake", "stop"}));
  EXPECT_EQ(g.First("camera", "op", "stop")["t"], laser["t"]) << "the shake stops when the boy reaches the laser";
  EXPECT_EQ(g.First("audio", "clip", "EARTHQUAKE"), nullptr) << "the quake plays on its own source";
  EXPECT_EQ(g.Count("ended"), 0);
}

// Follows the failing answer through the mosquito's death and the popup into the automatic replay,
// which must begin at the laser with the opening left out.
TEST(Level1, FailDropsTheMosquitoThenTheReplayStartsAtTheLaser) {
  PlayWorld g;
  float mosquitoFromFlagAtDeath = -1, mosquitoDrop = 0;
  bool movingAtPopup = true;
  g.onEvent = [&](const Fields& line) {
    if (line["ev"] == "anim" && line["name"] == "die")
      mosquitoFromFlagAtDeath = PlanarDistance(g.Level<Map2::Level1::Wave1>("Mosquito").Position(), g.Level<Map2::Level1::Wave1>("FlagStopFly").Position());
    if (line["ev"] == "popup") {
      // Positive when the body lies below the flag: a flag at height 2.0 and a body at 1.2 give a
      // drop of 0.8, which passes the 0.5 limit below.
      mosquitoDrop = g.Level<Map2::Level1::Wave1>("FlagStopFly").Position().y - g.Level<Map2::Level1::Wave1>("Mosquito").Position().y;
      movingAtPopup = g.Wave<Map2::Level1::Wave1>().AnyMoveRunning();
    }
  };
  RunToCards(g, 40);
  const eng::Vec3 hovering = g.Level<Map2::Level1::Wave1>("Mosquito").Position();
  g.Tap(false);
  // Stops shortly before the death, while the mosquito must still hover where it was when the
  // cards came up.
  g.Play(0.9);
  EXPECT_TRUE(g.Level<Map2::Level1::Wave1>("Mosquito").ActiveSelf());
  EXPECT_LT(PlanarDistance(g.Level<Map2::Level1::Wave1>("Mosquito").Position(), hovering), kSamePlace) << "it must not fall before it dies";

  g.RunUntilEvent("popup", 5);
  EXPECT_LT(mosquitoFromFlagAtDeath, kSamePlace);
  EXPECT_GT(mosquitoDrop, 0.5f) << "its body falls once its gravity is on";
  EXPECT_FALSE(movingAtPopup);
  const Fields popup = g.Events("popup").front();
  EXPECT_EQ(popup["type"], "GAME_OVER");
  // A missing item line would give the line count, which is not below the popup's index, so this
  // also proves that the item was written.
  EXPECT_LT(Find(g, [](const Fields& l) { return l["ev"] == "item"; }), Find(g, [](const Fields& l) { return l["ev"] == "popup"; }));

  // Waits for the second level line, since the first belongs to the original start. The replay
  // comes three seconds after the popup, so four seconds leave room for it.
  g.RunUntilEvent("level", 4, 2);
  // The search starts at the popup to pass over the first start's level line. The index then marks
  // where the replay begins for the checks below.
  const size_t replay = Find(g, [](const Fields& l) { return l["ev"] == "level"; }, Find(g, [](const Fields& l) { return l["ev"] == "popup"; }));
  EXPECT_EQ(g.lines[replay]["level"], 0);
  EXPECT_EQ(g.lines[replay]["wave"], 0);
  EXPECT_TRUE(Gamemanager::Require().IsSkipBeforeWave1());
  std::vector<std::string> marks;
  for (size_t i = replay; i < g.lines.size(); ++i)
    if (g.lines[i]["ev"] == "bar" && g.lines[i]["op"] == "mark") marks.push_back(g.lines[i]["picture"]);
  EXPECT_EQ(marks, std::vector<std::string>{"Normal"}) << "the rebuilt bar shows the failed wave undecided";

  g.world.Step(PlayWorld::kFrame);  // the new level's start-up
  EXPECT_LT(PlanarDistance(g.CameraPosition(), g.Level<Map2::Level1::Wave1>("CameraView2").Position()), kSamePlace);
  EXPECT_TRUE(g.Level<Map2::Level1::Wave1>("Boy").ActiveSelf());
  for (const char* idle : {"BoyShadow", "Explosion", "Machine2", "Dust"}) EXPECT_FALSE(g.Level<Map2::Level1::Wave1>(idle).ActiveSelf()) << idle;
  EXPECT_TRUE(g.Level<Map2::Level1::Wave1>("Machine1").ActiveSelf());

  // Five seconds are far less than the full opening takes, so reaching the cards in time already
  // shows that it was skipped.
  RunToCards(g, 5, 2);
  // Compared with kOpening, the doctors and the boy's frightened stops are gone, and just the last
  // run to the laser is left.
  EXPECT_EQ(Animations(g, replay), (std::vector<std::string>{"Boy 0/run", "Boy 0/laser"}));
  const size_t hidden = Find(g, [](const Fields& l) { return (l["ev"] == "cards" || l["ev"] == "bar") && l["op"] == "hide"; }, replay);
  EXPECT_EQ(hidden, g.lines.size()) << "the replay leaves the bar and the cards visible from its start";
  EXPECT_EQ(g.Count("ended"), 0);
}

// The fixed waits: the cards half a second after the laser, the popup a second after the
// mosquito's death, and the replay three seconds after that popup.
TEST(Level1, StepsKeepTheirTimes) {
  const std::vector<Timing> table = {
      {1, "entry", "cards show", 0.5, "anim * 0/laser"},
      {1, "fail", "popup *", 1.0, "anim * die"},
      {1, "fail", "level", 3.0, "popup *"},
  };
  ExpectTimings(1, table, {40, kOneFrame, 40});
}

TEST(Level1, AnimalPicturesChangeEverySecond) {
  PlayWorld g;
  // Returns all the active pictures rather than the first one, so comparing with a single name
  // also proves that the other three are hidden.
  auto shown = [&] {
    std::vector<std::string> names;
    for (const char* name : {"AnimalMouse", "AnimalMosquito", "AnimalBird", "AnimalFish"})
      if (g.Level<Map2::Level1::Wave1>(name).ActiveSelf()) names.push_back(name);
    return names;
  };
  // The extra 0.1 s keeps the samples away from the changes: they fall at about 0.1, 1.1, 2.1 and
  // 3.1 s, while the pictures change on the full seconds.
  g.Play(0.1);
  EXPECT_EQ(shown(), std::vector<std::string>{"AnimalMosquito"}) << "the first change, at once, shows entry 1";
  // The last step wraps round: after the fish at the end of the list comes the mouse, entry 0,
  // which the first change had passed over.
  for (const char* next : {"AnimalBird", "AnimalFish", "AnimalMouse"}) {
    g.Play(1.0);
    EXPECT_EQ(shown(), std::vector<std::string>{next});
  }
}

// A restart (as after a continue) while the opening's delayed sequences wait: they wake into a
// destroyed level and end there quietly, and the new run plays its own opening once. The
// sanitizer build catches any touch of freed memory.
TEST(Level1, RestartWhileSequencesWaitRunsClean) {
  for (double restartAt : {5.0, 16.9}) {
    SCOPED_TRACE(restartAt);
    PlayWorld g;
    g.Play(restartAt);
    Gamemanager::Require().ResetLevel();
    // Taken after the reset, so the animations of the abandoned run are left out. An old sequence
    // that woke up and still played something would add an entry after this index and break the
    // comparison with kOpening.
    const size_t restart = g.lines.size();
    RunToCards(g, 40);
    EXPECT_EQ(g.Count("ended"), 0);
    EXPECT_EQ(Animations(g, restart), kOpening);
    EXPECT_EQ(g.Events("level").size(), 2u);
  }
}

// The level template with one change, in a copy of the content folder.
class BrokenTemplate {
 public:
  // The edit receives the first component of the child named "Wave1", so the wave has to stay
  // first in that object's component list. The shared content folder is left untouched, because
  // the change goes into the copy.
  explicit BrokenTemplate(const std::function<void(eng::Json& wave)>& edit) {
    std::filesystem::copy(BA_CONTENT_DIR, dir.path() / "content", std::filesystem::copy_options::recursive);
    const std::filesystem::path file = dir.path() / "content/templates/levels/level01.json";
    eng::Json level = eng::Json::parse(std::ifstream(file));
    for (eng::Json& child : level["children"])
      if (child["name"] == "Wave1") edit(child["components"][0]);
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // world reads it.
    std::ofstream(file) << level.dump();
  }
  std::filesystem::path Root() const { return dir.path() / "content"; }

 private:
  testing_support::TempDir dir;
};

TEST(Level1, TemplateWithoutAnObjectTheWaveNeedsFailsClearly) {
  struct Case {
    std::function<void(eng::Json&)> edit;
    std::string message;
    bool byLoader;  // named with its file and place; otherwise found by the wave when it wakes
  };
  // The first two edits break a reference to an object, which the loader reports with its place in
  // the file. The last two leave lists that load but are too short for the wave: erase(2) removes
  // the third camera view, and the animals become an empty array.
  const Case cases[] = {
      {[](eng::Json& w) { w["boy"] = "Nobody"; }, "/boy: no object 'Nobody'", true},
      {[](eng::Json& w) { w["flagStopFly"] = nullptr; }, "/flagStopFly: required, may not be null", true},
      {[](eng::Json& w) { w["cameras"].erase(2); }, "cameras needs the opening, doctors' and laser views", false},
      {[](eng::Json& w) { w["animals"] = eng::Json::array(); }, "animals needs at least one picture", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // Declared before the world, so it is destroyed after it and the content folder outlasts the
    // game that reads from it.
    BrokenTemplate broken(c.edit);
    PlayWorld g({.content = broken.Root()});
    try {
      g.Play(0.1);
      // Found when the wave wakes: the frame reports it and plays on without the level.
      const std::vector<eng::Trace::Fields> errors = g.Events("error");
      // Getting here means that Play threw nothing, which is right just for the mistakes the wave
      // finds itself.
      ASSERT_FALSE(c.byLoader) << "the level loaded";
      ASSERT_EQ(errors.size(), 1u);
      EXPECT_NE(errors[0]["message"].get<std::string>().find(c.message), std::string::npos) << errors[0].dump();
    } catch (const std::exception& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
      // The cast gives null for any other exception type, so the comparison with byLoader checks
      // who reported the mistake as well as its text.
      const auto* content = dynamic_cast<const eng::ContentError*>(&e);
      EXPECT_EQ(content != nullptr, c.byLoader) << e.what();
      if (content) {
        EXPECT_NE(content->file.find("levels/level01.json"), std::string::npos) << e.what();
      }
    }
  }
}

// Every animation the level plays exists in its rig and moves something.
TEST(Level1, SkeletonsHaveTheAnimationsTheLevelPlays) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> rigs = {
      {"boy", {"0/run", "0/afraid", "0/laser", "0/jump"}},
      {"doctor", {"idle", "worry 1", "worry 2"}},
      {"mouse", {"idle", "attack"}},
      {"mosquito", {"fly", "die"}},
  };
  PlayWorld g;
  for (const auto& [rig, names] : rigs) {
    auto [json, file] = g.content->ReadJson("skeletons/" + rig + ".json");
    eng::BindContext ctx(g.content, file);
    const eng::SkeletonData data = eng::SkeletonData::FromJson(json, ctx);
    for (const std::string& name : names) {
      SCOPED_TRACE(rig + " " + name);
      const eng::Animation* animation = data.FindAnimation(name);
      ASSERT_NE(animation, nullptr);
      ASSERT_GT(animation->Duration(), 0);
      bool moves = false;
      // Samples eight evenly spaced times from the start, leaving out the end: a 2 s animation is
      // tried at 0, 0.25 and so on up to 1.75 s. One sample would not do, since an animation may
      // pass through the setup pose.
      for (int step = 0; step < 8 && !moves; ++step) {
        // Each sample starts from a fresh setup pose, so nothing applied at an earlier time can be
        // mistaken for movement at this one.
        std::vector<eng::BoneTransform> pose = data.SetupPose();
        animation->Apply(animation->Duration() * static_cast<float>(step) / 8, pose);
        moves = pose != data.SetupPose();
      }
      EXPECT_TRUE(moves);
    }
  }
}

}  // namespace
}  // namespace level01_test
