#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/GameWorld.h"
#include "app/Options.h"
#include "app/Setup.h"
#include "engine/audio/NullMixer.h"
#include "engine/audio/synth/ClipSynth.h"
#include "engine/content/Content.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/store/StoreSystem.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/audio/AudioController.h"
#include "game/core/Data.h"
#include "game/waves/Option.h"
#include "game/waves/OptionController.h"
#include "tests/engine/content/TempDir.h"

namespace game_test {

// What a test world is built from. The defaults are the game as the headless runner plays it:
// the real content folder, the game's systems, "Boot" and then "Game".
struct WorldOptions {
  std::filesystem::path content = BA_CONTENT_DIR;  // empty: the world's own temporary folder
  eng::WorldConfig config = {};
  bool adsSelfClose = true;  // adverts close by themselves once they may, as in every headless run
  std::optional<std::string> scene = "Game";  // after "Boot"; none: no scene is loaded
  // The systems beyond content, store and audio; the game's own when unset.
  std::optional<std::function<void(eng::World&)>> systems = std::nullopt;
  std::function<void(eng::Factory&)> registrar = nullptr;  // component types beyond the game's
};

// A world over its own empty content folder (tests write what they need into `dir`), with only
// `systems` beyond content, store and audio, and no scene loaded.
inline WorldOptions OwnFolder(std::function<void(eng::World&)> systems = [](eng::World&) {},
                              eng::WorldConfig config = {}) {
  return {.content = {}, .config = config, .scene = std::nullopt, .systems = std::move(systems)};
}

// Tweens and physics: what scene effects built on their own move with.
inline void AddTweenAndPhysics(eng::World& w) {
  w.AddSystem<eng::TweenSystem>();
  w.AddSystem<eng::PhysicsSystem>();
}

// A world prepared by the app's own PrepareWorld: its content (with the setup's component types),
// a store in a temporary folder, null-mixer audio with the synthesized clips and the systems the
// options name. Every trace line is kept; `onEvent` sees each line as it is written, while the
// world is in the state that wrote it.
class PlayWorld {
 public:
  static constexpr double kFrame = 1.0 / 60;

  explicit PlayWorld(const WorldOptions& o = {}) : world(o.config) {
    world.trace().AddSink([this](const eng::Trace::Fields& line) {
      lines.push_back(line);
      if (onEvent) onEvent(line);
    });
    app::Setup setup = app::DefaultSetup();
    if (o.registrar) setup.registrars.push_back(o.registrar);
    if (o.systems) setup.systems = {[add = *o.systems](eng::World& w, const app::Options&) { add(w); }};
    app::Options options;
    options.headless = true;
    options.scene = o.scene.value_or("");
    options.adsSelfClose = o.adsSelfClose;
    const std::filesystem::path root = o.content.empty() ? dir.path() : o.content;
    content = &app::PrepareWorld(world, options, setup, root, dir.path(), std::make_unique<eng::NullMixer>());
    ui = world.FindSystem<eng::UiSystem>();
    if (o.scene) setup.start(world, options);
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
  void Play(double seconds) { Run(seconds); }
  void Run(double seconds, double dt = kFrame) {
    for (double t = 0; t < seconds - 1e-9; t += dt) world.Step(dt);
  }
  void Frames(int count, double dt = kFrame) {
    for (int i = 0; i < count; ++i) world.Step(dt);
  }

  // A player's tap on the centre of the pass or the fail card, wherever the cards were swapped.
  void Tap(bool pass) {
    eng::Object* cards = OptionController::Require().CurrentOption();
    ASSERT_NE(cards, nullptr);
    const Option* option = cards->GetComponent<Option>();
    const eng::Object& card = pass ? *option->OptionLeft() : *option->OptionRight();
    ASSERT_NE(ui, nullptr) << "the world has no pointer input";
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
  // The lines of one event, fields only (t, f and ev removed).
  std::vector<eng::Trace::Fields> EventFields(const std::string& ev) const {
    std::vector<eng::Trace::Fields> out;
    for (const auto& line : Events(ev)) {
      eng::Trace::Fields fields = eng::Trace::Fields::object();
      for (auto& [k, v] : line.items())
        if (k != "t" && k != "f" && k != "ev") fields[k] = v;
      out.push_back(fields);
    }
    return out;
  }
  std::vector<std::string> EventNames() const {
    std::vector<std::string> out;
    for (const auto& line : lines) out.push_back(line.value("ev", ""));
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

  eng::KeyValueStore& store() { return world.GetSystem<eng::StoreSystem>().store(); }

  // Builds `name` with component C bound from `fields` the way content binds it, then wakes it.
  template <class C>
  C& Build(const std::string& name, const eng::Json& fields = eng::Json::object()) {
    world.BeginBuild();
    eng::Object& o = world.CreateObject(name);
    C* c = o.AddComponent<C>();
    if constexpr (eng::HasFields<C>) {
      eng::BindContext ctx(content, name);
      eng::BindFields(fields, *c, ctx);
      ctx.RunDeferred();
    }
    world.EndBuild(o);
    return *c;
  }
  // An object built from one JSON node through content, as a scene builds it (the node is
  // written as a template of the world's own folder, which must be its content root).
  eng::Object& BuildNode(const eng::Json& node) {
    const std::string name = "node" + std::to_string(nodes_++);
    dir.Write("templates/" + name + ".json", node.dump());
    return content->Instantiate(world, content->GetTemplate(name));
  }

  // Data in store mode; `gameData` adds to or overrides that.
  Data& AddData(eng::Json gameData = eng::Json::object()) {
    gameData.emplace("useKeyValueStore", true);
    return Build<Data>("Data", {{"gameData", gameData}});
  }
  static std::vector<std::string> SynthClipNames() {
    std::vector<std::string> names;
    for (const auto& e : eng::ClipSynth::Entries()) names.emplace_back(e.name);
    return names;
  }
  AudioController& AddAudio(std::vector<std::string> clips = SynthClipNames()) {
    return Build<AudioController>("Audio", {{"audioClips", clips}});
  }

  testing_support::TempDir dir;
  // Declared before the world, whose teardown still writes trace lines.
  std::vector<eng::Trace::Fields> lines;
  std::function<void(const eng::Trace::Fields&)> onEvent;
  eng::World world;
  eng::Content* content = nullptr;
  eng::UiSystem* ui = nullptr;

 private:
  int nodes_ = 0;
};

// Horizontal distance: camera positions and moves are compared in the plane of the views.
inline float PlanarDistance(eng::Vec3 a, eng::Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace game_test
