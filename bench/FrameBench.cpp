// The cost of one headless frame of a busy scene: 150 drawn objects, 5 skeleton animators and 20
// sequences waiting frame by frame or on delays.
#include <benchmark/benchmark.h>

#include "engine/content/Content.h"
#include "engine/core/World.h"
#include "engine/EngineComponents.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimator.h"
#include "engine/skeleton/SkeletonDataCodec.h"

namespace {

// Load for the benchmark: EveryFrame writes its object's position once per resume, so the frame
// includes transform changes.
struct Busy : eng::Component {
  eng::Task EveryFrame() {
    // The loop has no exit, so the co_await is what hands control back; without it the first
    // resume would never return.
    for (;;) {
      object().SetLocalPosition(object().LocalPosition() + eng::Vec3{0.001f, 0, 0});
      co_await eng::NextFrame();
    }
  }
  eng::Task Delays() {
    for (;;) {
      co_await eng::Delay(50);
    }
  }
};

void BM_HeadlessFrame(benchmark::State& state) {
  eng::World world;
  eng::Factory factory;
  eng::RegisterEngineComponents(factory);
  // The factory is moved from here, so component types must be registered before this line.
  auto& content = world.AddSystem<eng::Content>(BA_CONTENT_DIR, std::move(factory));
  std::shared_ptr<const eng::SkeletonData> boy;
  eng::BindContext ctx(&content, "bench");
  // Read once; the five animators below all get this same shared pointer.
  eng::FieldCodec<std::shared_ptr<const eng::SkeletonData>>::Read("boy", boy, ctx);
  for (int i = 0; i < 150; ++i) {
    eng::Object& o = world.CreateObject("o" + std::to_string(i));
    o.AddComponent<eng::SpriteRenderer>();
    if (i < 5) {
      auto* anim = o.AddComponent<eng::SkeletonAnimator>();
      anim->SetData(boy);
      anim->SetAnimation("0/run", true);
    }
    if (i < 20) {
      auto* busy = o.AddComponent<Busy>();
      if (i % 2)
        busy->StartRoutine(busy->EveryFrame());
      else
        busy->Delays();
    }
  }
  // Only Step is timed. The world is built once, so positions and animation carry over between
  // iterations.
  for (auto _ : state) world.Step(1.0 / 60);
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
