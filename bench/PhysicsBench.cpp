#include <benchmark/benchmark.h>

#include <vector>

#include <box2d/box2d.h>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

constexpr int kBoxes = 10;
constexpr int kResetEvery = 40;  // steps; the boxes are put back up so they never settle to sleep

// One 1/50 s physics step with ten unit boxes falling onto a floor, our sync included (teleport
// check before, object update after, contact delivery). BM_BareBox2D below is the same scene on
// Box2D alone, the floor this cannot beat (4.6 us measured for ten falling boxes on this machine).
void BM_FixedStepTenFallingBoxes(benchmark::State& state) {
  eng::World world;
  auto& physics = world.AddSystem<eng::PhysicsSystem>();
  eng::Object& floor = world.CreateObject("Collider");
  floor.SetLocalScale({30, 1, 1});
  floor.AddComponent<eng::BoxCollider2D>();
  std::vector<eng::Object*> boxes;
  for (int i = 0; i < kBoxes; ++i) {
    eng::Object& o = world.CreateObject("box");
    o.SetPosition({static_cast<float>(i) * 1.5f - 7, 3, 0});
    o.AddComponent<eng::Rigidbody2D>();
    o.AddComponent<eng::BoxCollider2D>();
    boxes.push_back(&o);
  }
  int step = 0;
  for (auto _ : state) {
    if (++step % kResetEvery == 0)
      for (eng::Object* o : boxes) o->SetPosition({o->Position().x, 3, 0});
    physics.FixedStep(world, 1.0f / 50.0f);
  }
  benchmark::DoNotOptimize(boxes.front()->Position());
}
BENCHMARK(BM_FixedStepTenFallingBoxes);

void BM_BareBox2D(benchmark::State& state) {
  b2World world({0, -9.81f});
  b2BodyDef floorDef;
  b2PolygonShape floorShape;
  floorShape.SetAsBox(15, 0.5f);
  world.CreateBody(&floorDef)->CreateFixture(&floorShape, 1);
  std::vector<b2Body*> boxes;
  b2PolygonShape box;
  box.SetAsBox(0.5f, 0.5f);
  for (int i = 0; i < kBoxes; ++i) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.fixedRotation = true;
    def.position.Set(static_cast<float>(i) * 1.5f - 7, 3);
    boxes.push_back(world.CreateBody(&def));
    boxes.back()->CreateFixture(&box, 1);
  }
  int step = 0;
  for (auto _ : state) {
    if (++step % kResetEvery == 0)
      for (b2Body* b : boxes) b->SetTransform({b->GetPosition().x, 3}, 0);
    world.Step(1.0f / 50.0f, 8, 3);
  }
  benchmark::DoNotOptimize(boxes.front()->GetPosition());
}
BENCHMARK(BM_BareBox2D);

}  // namespace
