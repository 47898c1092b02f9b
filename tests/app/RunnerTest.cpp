#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <chrono>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/engine/content/TempDir.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing_support::TempDir;

std::string Quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

std::string ReadText(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Outcome {
  int status = -1;
  std::string out, err;
  std::vector<json> Trace() const {
    std::vector<json> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
    return lines;
  }
};

// Runs the built executable on a copy of the shipped content (so a test may add a broken file)
// with a private data folder, on the demo scene after the game's run-long objects.
class RunnerTest : public testing::Test {
 protected:
  void SetUp() override { fs::copy(fs::path(BA_CONTENT_DIR), content_, fs::copy_options::recursive); }

  // `as` goes before the command (to run it as another user).
  Outcome Play(const std::string& args, const std::string& scene = "Demo", const std::string& as = "") {
    fs::path out = dir_.path() / "out.txt", err = dir_.path() / "err.txt";
    std::string cmd =
        as + "env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy BA_CONTENT_DIR=" + Quote(content_.string()) + " " +
        Quote(BA_BINARY) + " --scene " + scene + " --data-dir " + Quote((dir_.path() / "data").string()) + " " + args + " >" +
        Quote(out.string()) + " 2>" + Quote(err.string());
    int raw = std::system(cmd.c_str());
    Outcome o;
    o.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    o.out = ReadText(out);
    o.err = ReadText(err);
    return o;
  }

  // The runner started in a process of its own with these flags (after the program's name), on
  // the test's content; the caller signals and reaps it.
  pid_t Start(const std::vector<std::string>& flags) {
    const pid_t child = fork();
    if (child != 0) return child;
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("BA_CONTENT_DIR", content_.c_str(), 1);
    std::vector<char*> argv{const_cast<char*>(BA_BINARY)};
    for (const std::string& flag : flags) argv.push_back(const_cast<char*>(flag.c_str()));
    argv.push_back(nullptr);
    execv(BA_BINARY, argv.data());
    _exit(127);
  }

  TempDir dir_;
  fs::path content_ = dir_.path() / "content";
};

TEST_F(RunnerTest, BadFlagsExitWith2AndSayWhy) {
  // The same run with good flags stops cleanly, so each failure below is the flag's own.
  Outcome good = Play("--headless --max-seconds 0");
  ASSERT_EQ(good.status, 0) << good.err;

  for (const char* bad :
       {"--fps 0", "--fps -5", "--fps nan", "--fps abc", "--seed -1", "--seed 4294967296", "--seed 12x",
        "--platform windows", "--until", "--until :2", "--until scene:0", "--until scene:two",
        "--max-seconds -1", "--scene Nowhere", "--trace /no/such/folder/t.jsonl", "--bogus", "stray",
        // Empty values (an empty data folder would be the player's own), a scene outside scenes/,
        // a file that opens but takes no write.
        "--trace ''", "--data-dir ''", "--screenshot ''", "--scene ../assets/game", "--scene /tmp/x",
        "--trace /proc/version"}) {
    SCOPED_TRACE(bad);
    Outcome o = Play(std::string("--headless --max-seconds 0 ") + bad);
    EXPECT_EQ(o.status, 2);
    EXPECT_FALSE(o.err.empty());
  }
}

// The trace or a screenshot aimed at a file the game keeps for itself is refused before any file
// is opened: the save it would have truncated keeps its coins.
TEST_F(RunnerTest, OutputsOntoTheGamesOwnFilesAreBadFlags) {
  const fs::path data = dir_.path() / "data";
  fs::create_directories(data);
  const std::string save = R"({"version": 1, "values": {"COIN": 5000}})";
  std::ofstream(data / "prefs.json") << save;
  fs::create_directories(dir_.path() / "out");
  const std::string out = (dir_.path() / "out").string();
  for (const std::string& flags : {"--trace " + (data / "prefs.json").string(), "--trace " + (data / "new.jsonl").string(),
                                  "--trace " + (data / ".." / "data" / "content-checked").string(),
                                  "--screenshot " + (data / "prefs.json").string() + " --at 0",
                                  "--trace " + out + "/x.png --screenshot " + out + "/x.png --at 0"}) {
    SCOPED_TRACE(flags);
    Outcome o = Play("--headless --max-seconds 0.1 " + flags);
    EXPECT_EQ(o.status, 2);
    EXPECT_NE(o.err.find("boyanimal: --"), std::string::npos) << o.err;
    EXPECT_EQ(ReadText(data / "prefs.json"), save);
  }
}

// A closed pipe ends the run cleanly; a trace file that fills up mid-run is an error that names it.
TEST_F(RunnerTest, TraceThatStopsTakingLinesEndsTheRun) {
  const std::string run = "env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy BA_CONTENT_DIR=" + Quote(content_.string()) +
                          " " + Quote(BA_BINARY) + " --headless --scene Demo --max-seconds 100000 --data-dir " +
                          Quote((dir_.path() / "data").string());
  const fs::path status = dir_.path() / "status.txt", err = dir_.path() / "err.txt";
  const std::string piped = run + " --trace - 2>" + Quote(err.string()) + " | head -1 >/dev/null; echo ${PIPESTATUS[0]} >" +
                            Quote(status.string());
  ASSERT_EQ(std::system(("bash -c " + Quote(piped)).c_str()), 0);
  EXPECT_EQ(ReadText(status), "0\n") << ReadText(err);

  const fs::path trace = dir_.path() / "trace.jsonl";
  const std::string limited = "trap '' XFSZ; ulimit -f 40; " + run + " --trace " + Quote(trace.string()) + " 2>" +
                              Quote(err.string()) + "; echo $? >" + Quote(status.string());
  ASSERT_EQ(std::system(("bash -c " + Quote(limited)).c_str()), 0);
  EXPECT_EQ(ReadText(status), "1\n");
  EXPECT_NE(ReadText(err).find("--trace: cannot write '" + trace.string() + "': File too large"), std::string::npos)
      << ReadText(err);
}

// While one run plays on a data folder, a second is refused and names the first; once the first
// is gone (killed outright), the folder is free again.
TEST_F(RunnerTest, SecondRunOnOneDataFolderIsRefused) {
  const fs::path data = dir_.path() / "data";
  const pid_t first = Start({"--headless", "--scene", "Demo", "--data-dir", data, "--max-seconds", "1000000"});
  ASSERT_GE(first, 0);
  for (int i = 0; i < 3000 && ReadText(data / "lock").empty(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  Outcome second = Play("--headless --max-seconds 1 --trace -");
  EXPECT_EQ(second.status, 1);
  EXPECT_NE(second.err.find("is in use by another run of the game (pid " + std::to_string(first) + ")"),
            std::string::npos)
      << second.err;
  EXPECT_EQ(second.out, "") << "the refused run wrote nothing";
  ASSERT_EQ(kill(first, SIGKILL), 0);
  ASSERT_EQ(waitpid(first, nullptr, 0), first);
  EXPECT_EQ(Play("--headless --max-seconds 1").status, 0);
}

// A store write that does not reach the disk is traced as failed: here the save cannot be read,
// so it is never written over, and each value stays in memory.
TEST_F(RunnerTest, FailedStoreWritesAreTracedAsFailed) {
  const fs::path save = dir_.path() / "data" / "prefs.json";
  fs::create_directories(save.parent_path());
  std::ofstream(save) << R"({"version": 1, "values": {}})";
  fs::permissions(save, fs::perms::none);
  // Permissions do not bind root: the runner then plays as "nobody", in folders it may use.
  std::string as;
  if (geteuid() == 0) {
    fs::permissions(dir_.path(), fs::perms(0755));
    fs::permissions(save.parent_path(), fs::perms(0777));
    as = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
  }
  Outcome o = Play("--headless --max-seconds 2 --trace -", "Demo", as);
  ASSERT_EQ(o.status, 0) << o.err;
  int failed = 0;
  for (const json& l : o.Trace())
    if (l["ev"] == "store") failed += l.value("failed", false);
  EXPECT_EQ(failed, 2) << o.out;
}

TEST_F(RunnerTest, LevelAndWaveMustBeInTheMapAndEnterThere) {
  // Level 1 gets a second wave (its first, listed twice), so that --wave 2 has one to enter.
  json game = json::parse(ReadText(content_ / "assets/game.json"));
  json& levels = game["listMap"][0]["listLevel"];
  levels[0]["listWave"].push_back(levels[0]["listWave"][0]);
  std::ofstream(content_ / "assets/game.json") << game.dump();
  json level1 = json::parse(ReadText(content_ / "templates/levels/level01.json"));
  level1["components"][0]["listWave"].push_back("Wave1");
  std::ofstream(content_ / "templates/levels/level01.json") << level1.dump();
  const int last = static_cast<int>(levels.size());

  struct Case {
    std::string flags;
    std::string error;  // empty: the level loads
    int level = 0, wave = 0;
  };
  const Case cases[] = {
      {"--level " + std::to_string(last + 1), "--level " + std::to_string(last + 1) + ": the map has " +
                                                   std::to_string(last) + " levels"},
      {"--level 1 --wave 3", "--wave 3: level 1 has 2 waves"},
      {"--level 2 --wave 2", "--wave 2: level 2 has 1 wave"},
      {"--level " + std::to_string(last), "", last - 1, 0},
      {"--level 1 --wave 2", "", 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    Outcome o = Play("--headless --until level --max-seconds 5 --trace - " + c.flags);
    if (!c.error.empty()) {
      EXPECT_EQ(o.status, 2);
      EXPECT_NE(o.err.find("boyanimal: " + c.error + "\n"), std::string::npos) << o.err;
      for (const json& l : o.Trace()) EXPECT_NE(l["ev"], "level");
      continue;
    }
    ASSERT_EQ(o.status, 0) << o.err;
    std::vector<json> loads;
    for (const json& l : o.Trace())
      if (l["ev"] == "level") loads.push_back(l);
    // The stored indices are set before the level is built from them.
    ASSERT_EQ(loads.size(), 1u) << o.out;
    EXPECT_EQ(loads[0]["level"], c.level);
    EXPECT_EQ(loads[0]["wave"], c.wave);
  }
}

TEST_F(RunnerTest, MalformedContentExitsWith3AndTheErrorLine) {
  // A start on good content leaves the stamp of its check; a changed file must be checked again.
  ASSERT_EQ(Play("--headless --max-seconds 0.1").status, 0);
  ASSERT_TRUE(fs::exists(dir_.path() / "data/content-checked"));
  // Named by no scene: the start-up check must still find it.
  std::ofstream(content_ / "templates/demo/Broken.json")
      << R"({"name": "B", "components": [{"type": "Spinner", "degreesPerSecond": "fast"}]})";

  Outcome o = Play("--headless --max-seconds 1 --trace -");
  EXPECT_EQ(o.status, 3);
  EXPECT_EQ(o.err, (content_ / "templates/demo/Broken.json").string() +
                       ": /components/0/degreesPerSecond: expected a number\n");
  EXPECT_EQ(o.out, "");  // no scene was loaded
}

TEST_F(RunnerTest, AFileChangedToTheSameSizeIsCheckedAgain) {
  // The stamp's listing of sizes and times must see an edit that keeps the size, in a template
  // only the full check builds (the game's own scenes have no pinwheel); a file written anew
  // with the same bytes is no change.
  ASSERT_EQ(Play("--headless --max-seconds 0.1", "Loading").status, 0);
  const fs::path file = content_ / "templates/demo/Pinwheel.json";
  const std::string text = ReadText(file);
  std::ofstream(file, std::ios::trunc) << text;
  ASSERT_EQ(Play("--headless --max-seconds 0.1", "Loading").status, 0);
  const std::string rate = R"("degreesPerSecond": 90)";
  const size_t at = text.find(rate);
  ASSERT_NE(at, std::string::npos);
  std::string broken = text;
  broken.replace(at, rate.size(), R"("degreesPerSecond": "")");
  ASSERT_EQ(broken.size(), text.size());
  std::ofstream(file, std::ios::trunc) << broken;
  Outcome o = Play("--headless --max-seconds 0.1", "Loading");
  EXPECT_EQ(o.status, 3) << o.err;
  EXPECT_NE(o.err.find("/components/0/degreesPerSecond: expected a number"), std::string::npos) << o.err;
}

TEST_F(RunnerTest, ContentRulesExitWith3AtTheFaultyField) {
  // Each case changes one value of the shipped content; the error names the file and the field.
  struct Case {
    const char* file;
    const char* pointer;  // the value changed
    json value;
    const char* error;    // pointer and message of the expected error line
  };
  const Case cases[] = {
      {"assets/settings.json", "/ads/fillRate", 2, "/ads/fillRate: must be from 0 to 1"},
      {"assets/settings.json", "/attribution/appToken", "short", "/attribution/appToken: the app token must be 12 letters or digits"},
      {"scenes/Boot.json", "/objects/1/components/0/audioClips/7", "NoSuchClip",
       "/objects/1/components/0/audioClips/7: no audio clip 'NoSuchClip'"},
      {"scenes/Game.json", "/objects/5/components/0/sortingLayer", "Nowhere",
       "/objects/5/components/0/sortingLayer: no sorting layer 'Nowhere'"},
      {"scenes/Game.json", "/objects/4/components", json::array(), "/objects: the scene needs a Gamemanager and has none"},
      {"templates/levels/level06.json", "/components/0/listWave", json::array(), "/components/0/listWave: a level needs at least one wave"},
      {"assets/game.json", "/listMap/0/listLevel/5/listWave/2",
       {{"option", "cards/Cards"}, {"pictures", {"spider", "fish"}}},
       "/listMap/0/listLevel/5/listWave: lists 3 waves; its level levels/level06 has 2"},
      {"assets/game.json", "/listMap/0/listLevel/2/listWave/0/pictures/1", "turtel",
       "/listMap/0/listLevel/2/listWave/0/pictures/1: no template 'pictures/turtel'"},
      {"assets/game.json", "/listMap/0/listLevel/2/listWave/0/pictures", {"turtle"},
       "/listMap/0/listLevel/2/listWave/0/pictures: expected two pictures, the left card's and the right card's"},
  };
  const std::string original[] = {"assets/settings.json", "scenes/Boot.json", "scenes/Game.json",
                                  "templates/levels/level06.json", "assets/game.json"};
  std::map<std::string, std::string> kept;
  for (const std::string& f : original) kept[f] = ReadText(content_ / f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pointer);
    for (const auto& [f, text] : kept) std::ofstream(content_ / f) << text;
    json doc = json::parse(kept.at(c.file));
    doc[json::json_pointer(c.pointer)] = c.value;
    std::ofstream(content_ / c.file) << doc.dump(2);

    Outcome o = Play("--headless --max-seconds 1");
    EXPECT_EQ(o.status, 3);
    const std::string expected = (content_ / c.file).string() + ": " + c.error;
    EXPECT_EQ(o.err.substr(0, expected.size()), expected) << o.err;
    EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
  }
}

TEST_F(RunnerTest, UntilStopsAtTheEndOfTheFrameOfTheNthEvent) {
  // --max-seconds only as a backstop against a run that would not stop.
  Outcome first = Play("--headless --until scene:2 --max-seconds 10 --trace -");
  ASSERT_EQ(first.status, 0) << first.err;
  std::vector<json> lines = first.Trace();
  ASSERT_FALSE(lines.empty());
  // The run ends right after the second scene, "Boot" being the first.
  EXPECT_EQ(lines.back()["ev"], "scene");
  EXPECT_EQ(lines.back()["name"], "Demo");
  EXPECT_EQ(lines.back()["f"], 0);

  Outcome third = Play("--headless --until spin:3 --max-seconds 10 --trace -");
  ASSERT_EQ(third.status, 0) << third.err;
  lines = third.Trace();
  int spins = 0;
  int frameOfThird = -1;
  for (const json& l : lines)
    if (l["ev"] == "spin" && ++spins == 3) frameOfThird = l["f"];
  ASSERT_GE(spins, 3) << third.out;
  EXPECT_LT(lines.back()["t"].get<double>(), 10);
  EXPECT_EQ(lines.back()["f"], frameOfThird);  // the rest of that frame is written, nothing after
}

TEST_F(RunnerTest, MaxSecondsRunsThatMuchOfTheVirtualClock) {
  Outcome o = Play("--headless --fps 10 --max-seconds 2 --trace -");
  ASSERT_EQ(o.status, 0) << o.err;
  std::vector<json> lines = o.Trace();
  ASSERT_GE(lines.size(), 2u) << o.out;
  EXPECT_EQ(lines.front()["f"], 0);
  // The demo's counter completes a turn every second, so frame 20 writes an event.
  EXPECT_EQ(lines.back()["f"], 20);
  EXPECT_DOUBLE_EQ(lines.back()["t"].get<double>(), 2.0);
}

// A picture at 0 is the first frame's; before, the run ended before any frame and wrote nothing.
TEST_F(RunnerTest, AScreenshotRunWritesItsPictureEvenAtTimeZero) {
  for (const char* at : {"0", "0.5"}) {
    SCOPED_TRACE(at);
    const fs::path shot = dir_.path() / ("shot-" + std::string(at) + ".png");
    Outcome o = Play("--headless --screenshot " + Quote(shot.string()) + " --at " + at);
    ASSERT_EQ(o.status, 0) << o.err;
    ASSERT_TRUE(fs::exists(shot));
    EXPECT_GT(fs::file_size(shot), 100u);
  }
}

TEST_F(RunnerTest, StoreWritesAreTracedAndKeptInTheDataFolder) {
  auto turns = [](const Outcome& o) {
    std::vector<int> values;
    for (const json& l : o.Trace())
      if (l["ev"] == "store" && l["key"] == "DEMO_TURNS") values.push_back(l["value"]);
    return values;
  };
  Outcome first = Play("--headless --max-seconds 2 --trace -");
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(turns(first), (std::vector<int>{1, 2}));
  EXPECT_TRUE(fs::exists(dir_.path() / "data" / "prefs.json"));
  Outcome second = Play("--headless --max-seconds 2 --trace -");
  EXPECT_EQ(turns(second), (std::vector<int>{3, 4}));
}

// Every stored value at an extreme: the menus (home, level grid, start) and a whole level with its
// reward and analytics run on, and the counters that move stay within int (the sanitizer build
// halts on an overflow).
TEST_F(RunnerTest, ExtremeStoredValuesPlayOnAndSaturate) {
  const char* keys[] = {"INDEX_MAP", "INDEX_LEVEL", "INDEX_WAVE", "INDEX_PASSED", "COIN", "INDEX_INGAME", "IS_MUTE_SOUND", "IS_MUTE_SOUND_ALL"};
  for (const int value : {INT_MIN, -1, INT_MAX}) {
    SCOPED_TRACE(value);
    // The level run keeps the one map selected: an index outside the maps leaves no level to play.
    auto seed = [&](bool keepMap = false) {
      fs::create_directories(dir_.path() / "data");
      json values = json::object();
      for (const char* key : keys) values[key] = value;
      if (keepMap) values["INDEX_MAP"] = 0;
      std::ofstream(dir_.path() / "data" / "prefs.json") << json{{"version", 1}, {"values", values}}.dump();
    };
    auto stored = [](const Outcome& o, const std::string& key) {
      std::vector<int> seen;
      for (const json& l : o.Trace())
        if (l["ev"] == "store" && l["key"] == key) seen.push_back(l["value"]);
      return seen;
    };
    seed();
    Outcome grid = Play("--headless --platform android --tap 540,1520@2 --max-seconds 3 --trace -", "Loading");
    EXPECT_EQ(grid.status, 0) << grid.err;
    seed();
    Outcome start = Play("--headless --platform android --tap 540,1300@2 --max-seconds 4 --trace -", "Loading");
    EXPECT_EQ(start.status, 0) << start.err;
    EXPECT_NE(start.out.find(R"("ev":"scene","name":"Game")"), std::string::npos);

    seed(true);
    Outcome level = Play("--headless --platform android --level 1 --answers pass,pass,pass,pass --on-complete claim "
                         "--max-seconds 37 --trace -", "Loading");
    ASSERT_EQ(level.status, 0) << level.err;
    EXPECT_NE(level.out.find(R"("type":"COMPLETE")"), std::string::npos) << "the level was played to its end";
    const std::vector<int> coins = stored(level, "COIN");
    ASSERT_EQ(coins.size(), 2u) << "the reward and the claim";
    EXPECT_EQ(coins.back() == INT_MAX, value == INT_MAX) << "a full balance stays full; a negative one counts as 0";
    EXPECT_GT(coins.front(), 0);
    EXPECT_LE(coins.front(), coins.back());
    const std::vector<int> plays = stored(level, "INDEX_INGAME");
    ASSERT_FALSE(plays.empty());
    EXPECT_EQ(plays.front(), value == INT_MAX ? INT_MAX : value + 1);
  }
}

// Killed at an arbitrary moment, the trace file still ends with a whole line and every line parses.
TEST_F(RunnerTest, KilledRunLeavesAWholeTrace) {
  const fs::path trace = dir_.path() / "trace.jsonl";
  const pid_t child = Start({"--headless", "--data-dir", (dir_.path() / "data").string(), "--level", "1", "--answers",
                             "pass,pass,pass,pass,pass,pass,pass,pass,pass,pass,pass,pass", "--on-complete", "continue",
                             "--max-seconds", "100000", "--trace", trace});
  ASSERT_GE(child, 0);
  // Let it write a good deal, with the last frame most likely half done.
  // Up to 10 s: the sanitizer build on a busy machine writes slowly.
  for (int i = 0; i < 1000 && (!fs::exists(trace) || fs::file_size(trace) < 20000); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_EQ(kill(child, SIGKILL), 0);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the run ended by itself: " << status;
  const std::string text = ReadText(trace);
  ASSERT_GT(text.size(), 20000u);
  EXPECT_EQ(text.back(), '\n');
  std::istringstream in(text);
  int lines = 0;
  for (std::string line; std::getline(in, line); ++lines) {
    json parsed;
    EXPECT_NO_THROW(parsed = json::parse(line)) << line;
  }
  EXPECT_GT(lines, 100);
}

// SIGTERM or SIGINT in the middle of a level: a normal stop, the trace whole and the store on disk.
TEST_F(RunnerTest, StopSignalsEndTheRunCleanly) {
  for (const int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal);
    const fs::path trace = dir_.path() / ("trace" + std::to_string(signal) + ".jsonl");
    const fs::path data = dir_.path() / ("data" + std::to_string(signal));
    const pid_t child = Start({"--headless", "--data-dir", data, "--level", "1", "--answers", "pass,pass", "--max-seconds",
                               "1000000", "--trace", trace});
    ASSERT_GE(child, 0);
    // Signalled once the level has written its first stored value (the sanitizer build on a busy
    // machine may take seconds to get there).
    for (int i = 0; i < 3000 && ReadText(trace).find("INDEX_INGAME") == std::string::npos; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(kill(child, signal), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by the signal itself: " << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const std::string text = ReadText(trace);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    EXPECT_NE(ReadText(data / "prefs.json").find("INDEX_INGAME"), std::string::npos);
  }
}

// Signals hold from the first instruction: during a slow start-up check one signal ends the run
// before its first frame with status 0, and a second ends it at once.
TEST_F(RunnerTest, StopSignalsDuringTheStartUpCheck) {
  // Twenty templates of 65535 objects each: a check of a second or more.
  fs::create_directories(content_ / "templates/slow");
  for (int i = 1; i <= 15; ++i) {
    const std::string next = "slow/t" + std::to_string(i + 1);
    std::ofstream(content_ / ("templates/slow/t" + std::to_string(i) + ".json"))
        << R"({"name": "N", "children": [{"template": ")" + next + R"("}, {"template": ")" + next + R"("}]})";
  }
  std::ofstream(content_ / "templates/slow/t16.json") << R"({"name": "Leaf"})";
  for (int k = 0; k < 20; ++k)
    std::ofstream(content_ / ("templates/slow/r" + std::to_string(k) + ".json"))
        << R"({"name": "R", "children": [{"template": "slow/t1"}]})";
  for (const int signals : {1, 2}) {
    SCOPED_TRACE(signals);
    const fs::path data = dir_.path() / ("data" + std::to_string(signals));
    const fs::path trace = dir_.path() / ("trace" + std::to_string(signals) + ".jsonl");
    const pid_t child = Start({"--headless", "--scene", "Demo", "--data-dir", data, "--max-seconds", "1000000", "--trace", trace});
    ASSERT_GE(child, 0);
    // The lock is taken just before the check begins.
    for (int i = 0; i < 3000 && !fs::exists(data / "lock"); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    for (int i = 0; i < signals; ++i) {
      ASSERT_EQ(kill(child, SIGINT), 0);
      std::this_thread::sleep_for(std::chrono::milliseconds(50));  // two pending signals would merge into one
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (signals == 2) {
      ASSERT_FALSE(fs::exists(data / "content-checked")) << "the signals came after the check";
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << "status " << status;
    } else {
      ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
      EXPECT_EQ(WEXITSTATUS(status), 0);
      Outcome o;
      o.out = ReadText(trace);
      for (const json& l : o.Trace()) EXPECT_EQ(l["f"], 0) << "no frame ran after the signal";
    }
  }
}

// Headless, adverts may stay up as in the window; --on-advert close then taps the close control
// at its screen point, so the claim's advert is closed by a tap and Level 2 loads once, with the
// reward and the claim stored. Left to close itself, the same advert goes with no tap.
TEST_F(RunnerTest, AnAdvertKeptUpHeadlessIsClosedByATapOnItsControl) {
  struct Case {
    const char* flags;
    int closeTaps;
  };
  for (Case c : {Case{"--ads-self-close off --on-advert close", 1}, Case{"", 0}}) {
    SCOPED_TRACE(c.flags);
    fs::remove_all(dir_.path() / "data");  // each run from no coins
    Outcome o = Play(std::string("--headless ") + c.flags +
                     " --level 1 --answers pass --on-complete claim --until level:2 --trace -");
    ASSERT_EQ(o.status, 0) << o.err;
    int closeTaps = 0, levelTwo = 0, coins = -1;
    bool closedAfterTap = false;
    std::string previous;
    for (const json& l : o.Trace()) {
      if (l["ev"] == "tap" && l["target"] == "CloseAdvert") ++closeTaps;
      if (l["ev"] == "ads" && l["op"] == "closed") closedAfterTap = previous == "CloseAdvert";
      if (l["ev"] == "level" && l["level"] == 1) ++levelTwo;
      if (l["ev"] == "store" && l["key"] == "COIN") coins = l["value"];
      previous = l["ev"] == "tap" && l["target"].is_string() ? l["target"].get<std::string>() : l["ev"].get<std::string>();
    }
    EXPECT_EQ(closeTaps, c.closeTaps);
    EXPECT_EQ(closedAfterTap, c.closeTaps > 0);
    EXPECT_EQ(levelTwo, 1);
    EXPECT_EQ(coins, 300);
  }
}

}  // namespace
