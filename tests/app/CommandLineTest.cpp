/*
 * Feeds argument lists to ParseCommandLine and checks which side of the returned variant comes
 * back: Options when the run may go on, or an int exit status, 2 for each refused list here. The
 * cases go from defaults and accepted values to refused ones, where the message on stderr matters
 * too. ParseStopAtEvent is also called directly, and the last test holds kTraceEvents against the
 * table in the runner document. No world is built and no frame runs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/TraceEvents.h"

namespace app {
namespace {

// Puts a program name in front, as argv[0] would be, so the cases list flags only. The array has
// no closing null pointer: the count alone marks its end. "First" is the scene a run gets without
// --scene.
std::variant<Options, int> Parse(std::vector<const char*> args) {
  args.insert(args.begin(), "boyanimal");
  return ParseCommandLine(static_cast<int>(args.size()), args.data(), "First");
}

TEST(CommandLine, DefaultsWhenNoFlagIsGiven) {
  auto parsed = Parse({});
  ASSERT_TRUE(std::holds_alternative<Options>(parsed));
  const Options& o = std::get<Options>(parsed);
  EXPECT_FALSE(o.headless);
  EXPECT_EQ(o.fps, 60);
  EXPECT_FALSE(o.seed);
  EXPECT_EQ(o.platform, eng::Platform::Desktop);
  EXPECT_TRUE(o.dataDir.empty());
  EXPECT_TRUE(o.trace.empty());
  EXPECT_EQ(o.scene, "First");
  // No limit is not the same as a limit of 0, which ends a run before its first frame.
  EXPECT_FALSE(o.stop.maxSeconds);
  EXPECT_FALSE(o.stop.until);
}

TEST(CommandLine, EveryFlagReachesItsOption) {
  auto parsed =
      Parse({"--headless", "--fps", "24", "--seed", "010", "--platform", "iphone", "--data-dir", "/tmp/d",
             "--trace", "-", "--max-seconds", "2.5", "--until", "cards:3", "--scene", "Menu"});
  ASSERT_TRUE(std::holds_alternative<Options>(parsed));
  const Options& o = std::get<Options>(parsed);
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.fps, 24);
  EXPECT_EQ(o.seed, 10u);  // decimal, not octal
  EXPECT_EQ(o.platform, eng::Platform::IPhone);
  EXPECT_EQ(o.dataDir, "/tmp/d");
  EXPECT_EQ(o.trace, "-");
  EXPECT_EQ(o.scene, "Menu");
  EXPECT_EQ(o.stop.maxSeconds, 2.5);
  ASSERT_TRUE(o.stop.until);
  EXPECT_EQ(o.stop.until->ev, "cards");
  EXPECT_EQ(o.stop.until->count, 3);
}

TEST(CommandLine, AdvertFlagsKeepAdvertsUpAndCloseThemByTheirControl) {
  struct Case {
    std::vector<const char*> args;
    // nullopt stands for a flag that was not given, which must stay distinct from an explicit
    // "off".
    std::optional<bool> selfClose;
    std::string onAdvert;
  };
  const Case cases[] = {{{}, std::nullopt, ""},
                        {{"--ads-self-close", "off", "--on-advert", "close"}, false, "close"},
                        {{"--ads-self-close", "on"}, true, ""}};
  for (const Case& c : cases) {
    // The argument counts 0, 4 and 2 tell the three cases apart in a failure.
    SCOPED_TRACE(c.args.size());
    auto parsed = Parse(c.args);
    ASSERT_TRUE(std::holds_alternative<Options>(parsed));
    EXPECT_EQ(std::get<Options>(parsed).adsSelfClose, c.selfClose);
    EXPECT_EQ(std::get<Options>(parsed).autoplay.onAdvert, c.onAdvert);
  }
  // An unknown value, a missing value and an unknown action are refused alike.
  for (std::vector<const char*> bad : {std::vector<const char*>{"--ads-self-close", "maybe"},
                                       std::vector<const char*>{"--ads-self-close"},
                                       std::vector<const char*>{"--on-advert", "skip"}}) {
    SCOPED_TRACE(bad[0]);
    auto parsed = Parse(bad);
    ASSERT_TRUE(std::holds_alternative<int>(parsed));
    EXPECT_EQ(std::get<int>(parsed), 2);
  }
}

TEST(CommandLine, UntilWithoutCountMeansTheFirst) {
  for (const char* text : {"scene", "scene:1"}) {
    auto stop = ParseStopAtEvent(text);
    ASSERT_TRUE(stop) << text;
    EXPECT_EQ(stop->ev, "scene");
    EXPECT_EQ(stop->count, 1);
  }
  // Refused for a missing name, a missing count, a count below 1, or characters left after the
  // number.
  for (const char* bad : {"", ":", "scene:", "scene:0", "scene:-1", "scene:1x", ":4"})
    EXPECT_FALSE(ParseStopAtEvent(bad)) << bad;
}

// What a run would do with these never ends, never advances, or needs a number no one can mean.
TEST(CommandLine, ValuesOutsideTheirRangeExitWith2NamingTheFlagAndItsRange) {
  struct Case {
    std::vector<const char*> args;
    const char* flag;
  };
  // The x of 2000 lies beyond the 1080 accepted below, and 99999999999 does not fit a 32-bit int.
  const Case cases[] = {
      {{"--fps", "1e-300"}, "--fps"},
      {{"--fps", "1e-6"}, "--fps"},
      {{"--fps", "1e9"}, "--fps"},
      {{"--fps", "inf"}, "--fps"},
      {{"--max-seconds", "inf"}, "--max-seconds"},
      {{"--max-seconds", "1e7"}, "--max-seconds"},
      {{"--answer-delay", "inf"}, "--answer-delay"},
      {{"--answer-delay", "-1"}, "--answer-delay"},
      {{"--screenshot", "s.png", "--at", "nan"}, "--at"},
      {{"--tap", "2000,5@1"}, "--tap"},
      {{"--tap", "5,5@inf"}, "--tap"},
      {{"--until", "nosuchevent"}, "--until"},
      {{"--until", "cards:99999999999"}, "--until"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.flag) + " " + c.args.back());
    testing::internal::CaptureStderr();
    auto parsed = Parse(c.args);
    // The capture ends before the assertions, since a failing ASSERT returns from the test and
    // would leave stderr redirected.
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(std::holds_alternative<int>(parsed));
    EXPECT_EQ(std::get<int>(parsed), 2);
    EXPECT_NE(err.find(c.flag), std::string::npos) << err;
    EXPECT_NE(err.find(" from "), std::string::npos) << "names the range: " << err;
  }
  for (std::vector<const char*> good : {std::vector<const char*>{"--fps", "1"}, {"--fps", "1000"}, {"--until", "popup:2"},
                                        {"--answer-delay", "600"}, {"--tap", "1080,1920@0"}})
    EXPECT_TRUE(std::holds_alternative<Options>(Parse(good))) << good[0] << " " << good[1];
}

TEST(CommandLine, AScreenshotThatCannotHappenExitsWith2BeforeTheRun) {
  const std::string shot = (std::filesystem::temp_directory_path() / "ba-never-written.png").string();
  // A file left by an earlier run would make the existence checks below fail.
  std::filesystem::remove(shot);
  // In turn: a picture due at 5 s in a run that ends at 1 s, a run without frames, and a folder
  // that does not exist.
  for (std::vector<const char*> args :
       {std::vector<const char*>{"--screenshot", shot.c_str(), "--at", "5", "--max-seconds", "1"},
        {"--screenshot", shot.c_str(), "--at", "0", "--max-seconds", "0"},  // no frame at all
        {"--screenshot", "/no/such/folder/y.png", "--at", "0"}}) {
    SCOPED_TRACE(args[1]);
    testing::internal::CaptureStderr();
    auto parsed = Parse(args);
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(std::holds_alternative<int>(parsed));
    EXPECT_EQ(std::get<int>(parsed), 2);
    EXPECT_FALSE(err.empty());
  }
  EXPECT_FALSE(std::filesystem::exists(shot));
  // A picture due exactly when the run ends is still accepted.
  EXPECT_TRUE(std::holds_alternative<Options>(Parse({"--screenshot", shot.c_str(), "--at", "1", "--max-seconds", "1"})));
  EXPECT_FALSE(std::filesystem::exists(shot)) << "the check leaves no empty file";
}

// --until takes the names the trace table of docs/runner.md lists, no more and no fewer.
TEST(CommandLine, UntilKnowsTheEventsTheRunnerDocumentLists) {
  std::ifstream doc(std::filesystem::path(BA_SOURCE_DIR) / "docs/runner.md");
  ASSERT_TRUE(doc.good());
  std::set<std::string> documented;
  bool inTrace = false;
  for (std::string line; std::getline(doc, line);) {
    // Each second-level heading switches the flag, so tables in other sections add no names.
    if (line.starts_with("## ")) inTrace = line == "## Trace";
    // The name starts after the three characters of the row's opening and ends at the next
    // backtick: in a row for `cards` that one is at 8, giving 8 - 3 = 5 characters.
    if (inTrace && line.starts_with("| `")) documented.insert(line.substr(3, line.find('`', 3) - 3));
  }
  // Comparing as sets ignores order and repeats, while a name on one side only fails the test.
  const std::set<std::string> known(std::begin(kTraceEvents), std::end(kTraceEvents));
  EXPECT_EQ(known, documented);
}

}  // namespace
}  // namespace app
