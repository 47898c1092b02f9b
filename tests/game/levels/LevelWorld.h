#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GameWorld.h"
#include "app/Options.h"
#include "app/Setup.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullMixer.h"
#include "engine/audio/synth/ClipSynth.h"
#include "engine/content/Content.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/store/StoreSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/core/Gamemanager.h"
#include "game/waves/Option.h"
#include "game/waves/OptionController.h"
#include "tests/engine/content/TempDir.h"

namespace levels_test {

// The game as the headless runner builds it, over the real content folder (or a copy): the
// runner's own systems, the game's setup (components, systems, "Boot" then the first scene,
// here "Game"), and a store in a temporary folder. Every trace line is kept; `onEvent` sees each
// line as it is written, while the world is in the state that wrote it.
class LevelWorld {
 public:
  static constexpr double kFrame = 1.0 / 60;

  // Adverts close by themselves once they may, as in every headless run, unless `adsSelfClose` is false.
  explicit LevelWorld(const std::filesystem::path& contentRoot = BA_CONTENT_DIR, bool adsSelfClose = true)
      : world(eng::WorldConfig{1}) {
    world.trace().AddSink([this](const eng::Trace::Fields& line) {
      lines.push_back(line);
      if (onEvent) onEvent(line);
    });
    const app::Setup setup = app::DefaultSetup();
    app::Options options;
    options.headless = true;
    options.scene = "Game";
    options.adsSelfClose = adsSelfClose;
    content = &app::PrepareWorld(world, options, setup, contentRoot, dir.path(), std::make_unique<eng::NullMixer>());
    ui = &world.GetSystem<eng::UiSystem>();
    setup.start(world, options);  // "Boot", then "Game"
  }

  // Steps frames until `done` holds after a frame; fails the test after `maxSeconds`.
  void RunUntil(const std::function<bool()>& done, double maxSeconds, const std::string& what) {
    for (double t = 0; t < maxSeconds; t += kFrame) {
      world.Step(kFrame);
      if (done()) return;
    }
    FAIL() << "no " << what << " within " << maxSeconds << " s";
  }
  // Steps until the n-th line of event `ev` (counting every line so far) has been written.
  void RunUntilEvent(const std::string& ev, double maxSeconds, int n = 1) {
    RunUntil([&] { return Count(ev) >= n; }, maxSeconds, "'" + ev + "' #" + std::to_string(n));
  }
  void Play(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += kFrame) world.Step(kFrame);
  }

  // A player's tap on the centre of the pass or the fail card, wherever the cards were swapped.
  void Tap(bool pass) {
    eng::Object* cards = OptionController::Require().CurrentOption();
    ASSERT_NE(cards, nullptr);
    const Option* option = cards->GetComponent<Option>();
    const eng::Object& card = pass ? *option->OptionLeft() : *option->OptionRight();
    ui->Click({card.Position().x, card.Position().y});
  }

  int Count(const std::string& ev) const {
    int n = 0;
    for (const auto& line : lines) n += line["ev"] == ev;
    return n;
  }
  // The lines of one event, in order.
  std::vector<eng::Trace::Fields> Events(const std::string& ev) const {
    std::vector<eng::Trace::Fields> out;
    for (const auto& line : lines)
      if (line["ev"] == ev) out.push_back(line);
    return out;
  }
  // The first line of `ev` whose `key` field equals `value`; null when there is none.
  eng::Trace::Fields First(const std::string& ev, const std::string& key, const eng::Trace::Fields& value) const {
    for (const auto& line : lines)
      if (line["ev"] == ev && line.contains(key) && line[key] == value) return line;
    return nullptr;
  }

  // The running wave script of type W.
  template <class W>
  W& Wave() const {
    auto* wave = world.FindFirst<W>();
    if (!wave) throw std::logic_error("the wave is not running");
    return *wave;
  }
  // An object of the running level (the level root holding the wave W) by its unique name.
  template <class W>
  eng::Object& Level(const std::string& name) const {
    W* wave = world.FindFirst<W>();
    if (!wave) throw std::logic_error("the level's wave is not running");
    std::vector<eng::Object*> stack{wave->object().Parent()};
    while (!stack.empty()) {
      eng::Object* o = stack.back();
      stack.pop_back();
      if (o->Name() == name) return *o;
      for (auto& child : o->Children()) stack.push_back(child.get());
    }
    throw std::logic_error("no object '" + name + "' in the level");
  }
  eng::Vec3 CameraPosition() { return eng::Camera::Main(world)->object().Position(); }

  testing_support::TempDir dir;
  // Declared before the world, whose teardown still writes trace lines.
  std::vector<eng::Trace::Fields> lines;
  std::function<void(const eng::Trace::Fields&)> onEvent;
  eng::World world;
  eng::Content* content = nullptr;
  eng::UiSystem* ui = nullptr;
};

// Horizontal distance: camera positions and moves are compared in the plane of the views.
inline float PlanarDistance(eng::Vec3 a, eng::Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace levels_test
