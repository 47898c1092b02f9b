#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace {

nlohmann::json Read(const std::string& relative) {
  std::ifstream in(std::string(BA_CONTENT_DIR) + "/" + relative);
  EXPECT_TRUE(in) << relative;
  return nlohmann::json::parse(in);
}

// A level's bar is chosen by its wave count; a level that gains a wave must change bars too.
TEST(ProgressContent, EveryLevelsBarHasOneMarkPerWave) {
  const nlohmann::json game = Read("assets/game.json");
  for (const auto& map : game["listMap"]) {
    for (size_t i = 0; i < map["listLevel"].size(); ++i) {
      const auto& level = map["listLevel"][i];
      SCOPED_TRACE("level " + std::to_string(i + 1));
      const std::string bar = level["progressBar"].get<std::string>();
      const nlohmann::json barJson = Read("templates/" + bar + ".json");
      size_t marks = 0;
      for (const auto& c : barJson["components"])
        if (c["type"] == "Progress") marks = c["listProgress"].size();
      EXPECT_EQ(marks, level["listWave"].size()) << bar;
    }
  }
}

}  // namespace
