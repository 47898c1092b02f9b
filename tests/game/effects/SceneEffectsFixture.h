#pragma once
#include <cstdint>
#include <string>

#include "engine/EngineComponents.h"
#include "engine/content/Content.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/tween/TweenSystem.h"
#include "game/effects/SceneEffects.h"
#include "tests/engine/content/TempDir.h"

namespace scene_effects_test {

// The engine's components and the scene effects.
inline eng::Factory EffectsFactory() {
  eng::Factory factory;
  eng::RegisterEngineComponents(factory);
  RegisterSceneEffects(factory);
  return factory;
}

// A world with the tween and physics systems whose content knows the scene effects. Each object
// is built from one JSON node through content, as a scene builds it.
class EffectWorld {
 public:
  explicit EffectWorld(uint32_t seed = 1) : world(eng::WorldConfig{seed}) {
    world.AddSystem<eng::TweenSystem>();
    world.AddSystem<eng::PhysicsSystem>();
    content = &world.AddSystem<eng::Content>(dir.path(), EffectsFactory());
  }

  eng::Object& Build(const eng::Json& node) {
    const std::string name = "node" + std::to_string(built_++);
    dir.Write("templates/" + name + ".json", node.dump());
    return content->Instantiate(world, content->GetTemplate(name));
  }

  void Frames(int count, double dt) {
    for (int i = 0; i < count; ++i) world.Step(dt);
  }

  testing_support::TempDir dir;
  eng::World world;
  eng::Content* content = nullptr;

 private:
  int built_ = 0;
};

}  // namespace scene_effects_test
