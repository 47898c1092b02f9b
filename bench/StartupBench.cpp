// The game started headless as a new process, timed from the spawn until it has drawn the first
// frame of the menu and written it to a PNG. The wall time is the whole process; the counter
// `to_frame_ms` leaves out the PNG write, which the game reports on its log. Arguments: how many
// times today's content the folder holds (the map lists every copy), and whether each start is a
// first start (no stamp of a passed content check, as after an update).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Runs the game to its end; returns its log (standard error) and whether it exited with 0.
bool RunGame(const std::vector<std::string>& args, std::string& log) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  log.clear();
  char buffer[4096];
  for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) log.append(buffer, static_cast<size_t>(n));
  close(pipeFds[0]);
  if (spawned != 0) return false;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A copy of the content with `copies` more copies of every template and scene beside it, each
// copy's levels listed in the map after the originals (their own level, progress bar and cards),
// so that reading the map meets them all, as a game with that many levels would.
fs::path GrownContent(const fs::path& dir, int copies) {
  const fs::path root = dir / "content";
  fs::copy(BA_CONTENT_DIR, root, fs::copy_options::recursive);
  const fs::path mapFile = root / "assets" / "game.json";
  nlohmann::ordered_json game = nlohmann::ordered_json::parse(std::ifstream(mapFile));
  auto& levels = game["listMap"][0]["listLevel"];
  const auto original = levels;
  for (int i = 1; i <= copies; ++i) {
    const std::string folder = "copy" + std::to_string(i);
    for (const char* kind : {"templates", "scenes"})
      fs::copy(fs::path(BA_CONTENT_DIR) / kind, root / kind / folder, fs::copy_options::recursive);
    auto moved = [&](nlohmann::ordered_json& name) {
      if (name.is_string()) name = folder + "/" + name.get<std::string>();
    };
    for (auto level : original) {
      moved(level["level"]);
      moved(level["progressBar"]);
      for (auto& wave : level["listWave"]) moved(wave["option"]);
      levels.push_back(level);
    }
  }
  std::ofstream(mapFile) << game.dump(1);
  return root;
}

// The data folder lives across iterations, as a player's does: the first start checks the
// content, the others need not, unless every start is to be a first one.
void BM_StartToFirstMenuFrame(benchmark::State& state) {
  const bool firstStarts = state.range(1) != 0;
  const fs::path dir = fs::temp_directory_path() / "boyanimal-startbench";
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path content = GrownContent(dir, static_cast<int>(state.range(0)) - 1);
  setenv("BA_CONTENT_DIR", content.c_str(), 1);
  // The first frame at or past 0.017 s is the one at 0.033 s, the menu's first: the frame before
  // still shows the loading scene.
  const std::vector<std::string> args{BA_BINARY, "--headless", "--screenshot", (dir / "menu.png").string(),
                                      "--at", "0.017", "--data-dir", (dir / "data").string()};
  const std::regex written(R"(written in ([0-9.]+) ms)");
  double toFrameMs = 0;
  std::string log;
  if (!RunGame(args, log)) state.SkipWithError(("the first start failed: " + log).c_str());
  for (auto _ : state) {
    if (firstStarts) fs::remove(dir / "data" / "content-checked");
    const auto start = std::chrono::steady_clock::now();
    const bool ok = RunGame(args, log);
    const double totalMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::smatch m;
    if (!ok || !std::regex_search(log, m, written)) {
      state.SkipWithError(("the game did not take the screenshot: " + log).c_str());
      break;
    }
    toFrameMs += totalMs - std::stod(m[1].str());
  }
  state.counters["to_frame_ms"] = benchmark::Counter(toFrameMs, benchmark::Counter::kAvgIterations);
  unsetenv("BA_CONTENT_DIR");
  fs::remove_all(dir);
}
// The floor beside it: a process that only loads and starts SDL (bench/floor).
void BM_SdlInitFloor(benchmark::State& state) {
  std::string log;
  for (auto _ : state)
    if (!RunGame({BA_FLOOR}, log)) state.SkipWithError(("the floor program failed: " + log).c_str());
}
BENCHMARK(BM_SdlInitFloor)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

BENCHMARK(BM_StartToFirstMenuFrame)
    ->ArgNames({"content", "first"})
    ->Args({1, 0})
    ->Args({4, 0})
    ->Args({8, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

}  // namespace
