/*
 * Assembles a world's systems in an order the steps depend on: Content takes over the filled
 * factory, and the clip names can be declared only once both the content and the audio system
 * exist. The setup's own systems come after the engine's, so they can find those when added.
 */
#include "app/GameWorld.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/synth/ClipSynth.h"
#include "engine/content/Content.h"
#include "engine/core/World.h"
#include "engine/store/StoreSystem.h"

namespace app {

eng::Content& PrepareWorld(eng::World& world, const Options& options, const Setup& setup,
                           const std::filesystem::path& contentRoot, const std::filesystem::path& dataDir,
                           std::unique_ptr<eng::Mixer> mixer) {
  eng::Factory factory;
  for (const auto& registrar : setup.registrars) registrar(factory);
  auto& content = world.AddSystem<eng::Content>(contentRoot, std::move(factory));
  auto& store = world.AddSystem<eng::StoreSystem>(dataDir / kSaveFileName);
  store.store().OnWrite = [&trace = world.trace()](std::string_view key, int value, bool saved) {
    eng::Trace::Fields fields = {{"key", std::string(key)}, {"value", value}};
    if (!saved) fields["failed"] = true;  // kept in memory only, for now
    trace.Write("store", std::move(fields));
  };
  auto& audio = world.AddSystem<eng::AudioSystem>(std::move(mixer));
  eng::ClipSynth::AddAll(audio.clips());  // rendered lazily, on a clip's first real play
  content.DeclareNames(std::string(eng::kAudioClipNames), audio.clips().Names());
  for (const auto& add : setup.systems) add(world, options);
  // The sceneBuilt hook is copied, since the loader may run after `setup` is gone. It is called
  // after BuildScene, when the scene's objects exist, and may be empty.
  world.SetSceneLoader([&content, built = setup.sceneBuilt](eng::World& w, const std::string& name) {
    content.BuildScene(w, name);
    if (built) built(w, name);
  });
  return content;
}

}  // namespace app
