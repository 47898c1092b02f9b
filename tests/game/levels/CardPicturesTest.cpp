#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

// Each card shows the animal as its level draws it: the card's picture and the rig of that animal
// in the level share their dominant colours.
namespace levels_test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

const fs::path kContent = BA_CONTENT_DIR;

Json Load(const fs::path& file) {
  std::ifstream in(file);
  return Json::parse(in);
}

struct Rgb {
  float r, g, b;
};

// "#rrggbb" or "#rrggbbaa"; alpha in 0..1.
Rgb ParseColour(const std::string& hex, float* alpha) {
  auto byte = [&](size_t at) { return static_cast<float>(std::stoi(hex.substr(at, 2), nullptr, 16)); };
  *alpha = hex.size() >= 9 ? byte(7) / 255 : 1;
  return {byte(1), byte(3), byte(5)};
}

float Distance(Rgb a, Rgb b) { return std::hypot(a.r - b.r, a.g - b.g, a.b - b.b); }

// Colours by the area they cover, near shades counted together, largest first.
class Palette {
 public:
  void Add(const std::string& hex, float area) {
    float alpha = 0;
    const Rgb c = ParseColour(hex, &alpha);
    if (alpha < 0.5f || area <= 0) return;  // glows and shadows
    for (auto& [colour, total] : shades_)
      if (Distance(colour, c) < kShade) {
        total += area;
        return;
      }
    shades_.push_back({c, area});
  }
  std::vector<Rgb> Top(size_t n) const {
    std::vector<std::pair<Rgb, float>> sorted = shades_;
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<Rgb> out;
    for (size_t i = 0; i < sorted.size() && i < n; ++i) out.push_back(sorted[i].first);
    return out;
  }

 private:
  static constexpr float kShade = 40;
  std::vector<std::pair<Rgb, float>> shades_;
};

float ShapeArea(const std::string& shape, float w, float h) {
  return shape == "ellipse" ? w * h * 0.785f : w * h;
}

float Scale(const Json& node) {
  if (!node.contains("scale")) return 1;
  const Json& s = node["scale"];
  return s.is_number() ? s.get<float>() : std::abs(s[0].get<float>() * s[1].get<float>());
}

// A card picture: user-interface images, sized by their rectangles and their nodes' scales; the
// card's label is not part of the animal.
void PictureColours(const Json& node, float scale, Palette& out) {
  scale *= Scale(node);
  if (node.value("name", "") == "Name") return;
  const Json components = node.value("components", Json::array());
  const Json* rect = nullptr;
  const Json* image = nullptr;
  for (const Json& c : components) {
    if (c["type"] == "UiRect") rect = &c;
    if (c["type"] == "UiImage") image = &c;
  }
  if (rect && image && image->contains("color")) {
    const Json& size = (*rect)["size"];
    out.Add((*image)["color"],
            ShapeArea((*image)["sprite"].value("shape", "rect"), size[0], size[1]) * scale * scale);
  }
  for (const Json& child : node.value("children", Json::array())) PictureColours(child, scale, out);
}

Palette RigColours(const Json& rig) {
  Palette out;
  for (const Json& part : rig["parts"]) {
    float w = 0, h = 0;
    if (part.contains("points")) {
      float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
      for (const Json& p : part["points"]) {
        x0 = std::min(x0, p[0].get<float>()), x1 = std::max(x1, p[0].get<float>());
        y0 = std::min(y0, p[1].get<float>()), y1 = std::max(y1, p[1].get<float>());
      }
      w = (x1 - x0) * 0.5f, h = y1 - y0;  // a polygon covers about half its box
    } else {
      w = part["size"][0], h = part["size"][1];
    }
    out.Add(part["color"], ShapeArea(part.value("shape", "rect"), w, h));
  }
  return out;
}

// Every skeleton a level template draws.
void LevelRigs(const Json& node, std::set<std::string>& out) {
  for (const Json& c : node.value("components", Json::array()))
    if (c["type"] == "SkeletonAnimator") out.insert(c["skeleton"].get<std::string>());
  for (const Json& child : node.value("children", Json::array())) LevelRigs(child, out);
}

// The rigs a picture may be drawn from: the same name, with two spelled otherwise.
std::vector<std::string> RigsOf(const std::string& picture) {
  if (picture == "dinosaur") return {"dino"};
  if (picture == "gecko") return {"gecko", "gecko_blue"};
  return {picture};
}

struct CardCase {
  std::string wave;  // levelNN_waveW
  int level;
  std::vector<std::string> pictures;  // left card first
};

void PrintTo(const CardCase& c, std::ostream* os) { *os << c.wave; }

// Every wave of the game data with its two card pictures.
std::vector<CardCase> AllCards() {
  std::vector<CardCase> out;
  const Json game = Load(kContent / "assets/game.json");
  const Json& levels = game["listMap"][0]["listLevel"];
  for (size_t l = 0; l < levels.size(); ++l) {
    const Json& waves = levels[l]["listWave"];
    for (size_t w = 0; w < waves.size(); ++w) {
      char name[64];
      std::snprintf(name, sizeof name, "level%02zu_wave%zu", l + 1, w + 1);
      out.push_back({name, static_cast<int>(l + 1), waves[w].value("pictures", std::vector<std::string>{})});
    }
  }
  return out;
}

class EveryCard : public testing::TestWithParam<CardCase> {};

TEST_P(EveryCard, ShowsTheAnimalInItsLevelsColours) {
  const CardCase& c = GetParam();
  char level[32];
  std::snprintf(level, sizeof level, "templates/levels/level%02d.json", c.level);
  std::set<std::string> drawn;
  LevelRigs(Load(kContent / level), drawn);

  int pictures = 0;
  for (const std::string& name : c.pictures) {
    ++pictures;
    SCOPED_TRACE(name);
    std::string rig;
    for (const std::string& candidate : RigsOf(name))
      if (rig.empty() && drawn.contains(candidate)) rig = candidate;
    ASSERT_FALSE(rig.empty()) << "level " << c.level << " draws no " << name << " for its card";

    Palette picture;
    PictureColours(Load(kContent / "templates/pictures" / (name + ".json")), 1, picture);
    const Palette scene = RigColours(Load(kContent / "skeletons" / (rig + ".json")));
    // The largest colour of each is among the two largest of the other.
    auto near = [](Rgb colour, const std::vector<Rgb>& others) {
      return std::any_of(others.begin(), others.end(), [&](Rgb o) { return Distance(colour, o) <= 70; });
    };
    ASSERT_FALSE(picture.Top(1).empty());
    ASSERT_FALSE(scene.Top(1).empty());
    EXPECT_TRUE(near(picture.Top(1)[0], scene.Top(2)))
        << "the card's main colour is not the " << rig << " rig's";
    EXPECT_TRUE(near(scene.Top(1)[0], picture.Top(2)))
        << "the " << rig << " rig's main colour is not on the card";
  }
  EXPECT_EQ(pictures, 2);
}

INSTANTIATE_TEST_SUITE_P(Map, EveryCard, testing::ValuesIn(AllCards()),
                         [](const testing::TestParamInfo<CardCase>& info) { return info.param.wave; });

}  // namespace
}  // namespace levels_test
