#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullMixer.h"
#include "engine/audio/synth/ClipSynth.h"
#include "engine/content/Content.h"
#include "engine/core/World.h"
#include "engine/store/StoreSystem.h"
#include "game/audio/AudioController.h"
#include "game/core/Data.h"
#include "tests/engine/content/TempDir.h"

namespace game_testing {

// A world with what the game's controllers lean on: null-mixer audio with the synthesized clips,
// a key-value store and a content folder in a temporary directory, and every trace line kept.
class GameWorld {
 public:
  explicit GameWorld(eng::WorldConfig config = {}, eng::Factory factory = {}) : world(config) {
    world.trace().AddSink([this](const eng::Trace::Fields& line) { lines.push_back(line); });
    auto& clips = world.AddSystem<eng::AudioSystem>(std::make_unique<eng::NullMixer>()).clips();
    eng::ClipSynth::AddAll(clips);
    world.AddSystem<eng::StoreSystem>(dir.path() / "store.json");
    content = &world.AddSystem<eng::Content>(dir.path(), std::move(factory));
    content->DeclareNames(std::string(eng::kAudioClipNames), clips.Names());
  }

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

  // The trace lines of one event, fields only (t, f and ev removed).
  std::vector<eng::Trace::Fields> Events(const std::string& ev) const {
    std::vector<eng::Trace::Fields> out;
    for (const auto& line : lines)
      if (line.value("ev", "") == ev) {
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

  void Run(double seconds, double dt = 1.0 / 60) {
    for (double t = 0; t < seconds - 1e-9; t += dt) world.Step(dt);
  }

  testing_support::TempDir dir;
  std::vector<eng::Trace::Fields> lines;  // before the world: its teardown may still write
  eng::World world;
  eng::Content* content = nullptr;
};

}  // namespace game_testing
