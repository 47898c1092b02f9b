#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/System.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Data.h"
#include "game/core/MapData.h"
#include "game/waves/CameraShake.h"
#include "tests/game/levels/LevelRun.h"
#include "tests/game/PlayWorld.h"

// With reduced motion on, every level played through (every wave passed, and every wave failed
// where it is entered): no camera shake moves the camera, and nothing drawn turns visible and
// hidden again within a second.
namespace levels_test {
namespace {

// Drawn as seen: active and enabled, and at least half opaque.
bool Visible(const eng::Renderer& r) {
  if (!r.IsActiveAndEnabled()) return false;
  if (const auto* sprite = dynamic_cast<const eng::SpriteRenderer*>(&r)) return sprite->color().a >= 0.5f;
  if (const auto* line = dynamic_cast<const eng::LineRenderer*>(&r)) return line->StartColor().a >= 0.5f;
  return true;
}

// At the end of every frame, as it is drawn: each renderer's visibility, and the camera.
struct Watch : eng::System {
  struct Seen {
    bool visible;
    std::deque<double> changes;  // the times of the last changes, within a second
  };
  std::map<const eng::Renderer*, Seen> seen;
  std::set<std::string> flashing;  // objects that turned visible and hidden again within a second
  std::vector<eng::Vec3> camera;

  void EndFrame(eng::World& world) override {
    const double now = world.Time();
    std::set<const eng::Renderer*> present;
    world.ForEach<eng::Renderer>([&](const eng::Renderer& r) {
      present.insert(&r);
      const bool visible = Visible(r);
      auto [it, added] = seen.try_emplace(&r, Seen{visible, {}});
      if (added || it->second.visible == visible) return;
      Seen& s = it->second;
      s.visible = visible;
      s.changes.push_back(now);
      while (now - s.changes.front() > 1.0 + 1e-6) s.changes.pop_front();
      // Two changes are one flash (on, then off, or the other way round); a third within the
      // second is the second flash.
      if (s.changes.size() > 2) flashing.insert(r.object().Name() + " at " + std::to_string(now));
    });
    std::erase_if(seen, [&](const auto& entry) { return !present.contains(entry.first); });
    if (const eng::Camera* main = eng::Camera::Main(world)) camera.push_back(main->object().Position());
  }
};

struct MotionRun {
  int level;
  int enterAt;  // 1-based
  bool pass;    // every answer of the run
};

struct Played {
  std::set<std::string> flashing;
  std::vector<eng::Vec3> camera;
  bool shook = false;
};

// The run with reduced motion on, up to its popup or the next wave's cards and 2 s on; with
// `noShake` the camera's shake component is switched off, as the still reference.
Played Play(const MotionRun& run, bool noShake) {
  PlayWorld g;
  Data::Require().SetIsReducedMotion(true);
  SelectLevel(run.level);
  Data::Require().SetIndexWave(run.enterAt - 1);
  Watch& watch = g.world.AddSystem<Watch>();
  g.Play(PlayWorld::kFrame);
  if (noShake) eng::Camera::Main(g.world)->object().GetComponent<CameraShake>()->SetEnabled(false);
  const int waves = static_cast<int>(Data::Require().CurrentLevelData()->listWave.size());
  const int answers = run.pass ? waves - run.enterAt + 1 : 1;
  size_t from = 0;
  for (int i = 0; i < answers; ++i) {
    g.RunUntil([&] { return FindCardsUp(g, from) < g.lines.size(); }, 60, "cards");
    from = g.lines.size();
    g.Play(0.5);
    g.Tap(run.pass);
    g.Play(PlayWorld::kFrame);
  }
  g.RunUntilEvent("popup", 60);
  g.Play(2);
  return {watch.flashing, watch.camera, g.First("camera", "op", "shake") != nullptr};
}

TEST(ReducedMotion, NoShakeMovesTheCameraAndNothingFlashesInAnyLevel) {
  std::vector<MotionRun> runs;
  {
    PlayWorld probe;
    const std::vector<LevelData>& levels = Data::Require().CurrentMapData()->listLevel;
    for (int level = 1; level <= static_cast<int>(levels.size()); ++level) {
      runs.push_back({level, 1, true});
      for (int wave = 1; wave <= static_cast<int>(levels[static_cast<size_t>(level - 1)].listWave.size()); ++wave)
        runs.push_back({level, wave, false});
    }
  }
  int shaken = 0;
  for (const MotionRun& run : runs) {
    SCOPED_TRACE(testing::Message() << "level " << run.level << " at wave " << run.enterAt << (run.pass ? " passed" : " failed"));
    const Played played = Play(run, false);
    EXPECT_EQ(played.flashing, std::set<std::string>{});
    if (!played.shook) continue;
    ++shaken;
    EXPECT_EQ(played.camera, Play(run, true).camera) << "a camera shake moved the camera";
  }
  EXPECT_GT(shaken, 0) << "the map has shakes: the check must have met some";
}

}  // namespace
}  // namespace levels_test
