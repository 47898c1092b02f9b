#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/EngineComponents.h"
#include "engine/content/Content.h"
#include "engine/core/World.h"

namespace {

namespace fs = std::filesystem;

// A template of one object carrying N components, 1,875 to 30,000 (1x to 16x), built, woken and
// destroyed in a world: linear when neither building nor retiring scans what is already there.
void BM_ComponentsOnATemplate(benchmark::State& state) {
  std::string pattern = (fs::temp_directory_path() / "contentgrowth-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    state.SkipWithError("cannot create a temporary folder");
    return;
  }
  const fs::path root = pattern;
  fs::create_directories(root / "templates");
  {
    std::ofstream out(root / "templates" / "crowd.json");
    out << R"({"name": "Crowd", "components": [)";
    for (int64_t i = 0; i < state.range(0); ++i) out << (i ? ", " : "") << R"({"type": "SpriteRenderer"})";
    out << "]}";
  }
  eng::Factory factory;
  eng::RegisterEngineComponents(factory);
  eng::Content content(root, std::move(factory));
  for (auto _ : state) {
    eng::World world;
    eng::Object& crowd = content.Instantiate(world, content.GetTemplate("crowd"));
    world.Destroy(crowd);
    world.Step(0.02);
  }
  state.SetComplexityN(state.range(0));
  fs::remove_all(root);
}
BENCHMARK(BM_ComponentsOnATemplate)->Arg(1875)->Arg(3750)->Arg(7500)->Arg(15000)->Arg(30000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
