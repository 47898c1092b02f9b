#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace app {
namespace {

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
    std::optional<bool> selfClose;
    std::string onAdvert;
  };
  const Case cases[] = {{{}, std::nullopt, ""},
                        {{"--ads-self-close", "off", "--on-advert", "close"}, false, "close"},
                        {{"--ads-self-close", "on"}, true, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.size());
    auto parsed = Parse(c.args);
    ASSERT_TRUE(std::holds_alternative<Options>(parsed));
    EXPECT_EQ(std::get<Options>(parsed).adsSelfClose, c.selfClose);
    EXPECT_EQ(std::get<Options>(parsed).autoplay.onAdvert, c.onAdvert);
  }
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
  for (const char* bad : {"", ":", "scene:", "scene:0", "scene:-1", "scene:1x", ":4"})
    EXPECT_FALSE(ParseStopAtEvent(bad)) << bad;
}

}  // namespace
}  // namespace app
