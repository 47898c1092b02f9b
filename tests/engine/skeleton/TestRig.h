#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/content/BindContext.h"
#include "engine/skeleton/SkeletonData.h"

namespace eng::test {

// Two bones; every animation moves only "arm", with values easy to check by hand:
//   idle (1 s):  rotation 10 * t
//   run (2 s):   rotation 90, x 2 * t
//   wave (1 s):  y from 1 to 3 between its keys at 0.25 and 0.75 only
//   Idle (3 s), and a second idle (9 s) that lookups by name must never reach.
// Mixes: idle -> run 0.4, everything else the default 0.2.
inline nlohmann::json RigJson() {
  return nlohmann::json::parse(R"({
    "bones": [
      {"name": "root"},
      {"name": "arm", "parent": "root", "x": 1, "y": 2, "rotation": 30, "length": 0.5}
    ],
    "parts": [
      {"name": "hand", "bone": "arm", "shape": "ellipse", "size": [0.2, 0.1], "color": "#ff000080", "order": 2},
      {"name": "body", "bone": "root", "shape": "poly", "points": [[0, 0], [1, 0], [0, 1]], "order": 1},
      {"name": "sleeve", "bone": "arm", "shape": "roundrect", "size": [0.5, 0.2], "radius": 0.05, "order": 1}
    ],
    "animations": [
      {"name": "idle", "duration": 1, "tracks": [
        {"bone": "arm", "keys": [{"time": 0}, {"time": 1, "rotation": 10}]}]},
      {"name": "run", "duration": 2, "tracks": [
        {"bone": "arm", "keys": [{"time": 0, "rotation": 90}, {"time": 2, "rotation": 90, "x": 4}]}]},
      {"name": "wave", "duration": 1, "tracks": [
        {"bone": "arm", "keys": [{"time": 0.25, "y": 1}, {"time": 0.75, "y": 3}]}]},
      {"name": "Idle", "duration": 3},
      {"name": "idle", "duration": 9}
    ],
    "defaultMix": 0.2,
    "mixes": [{"from": "idle", "to": "run", "duration": 0.4}]
  })");
}

inline std::shared_ptr<const SkeletonData> Rig() {
  BindContext ctx(nullptr, "rig.json");
  return std::make_shared<const SkeletonData>(SkeletonData::FromJson(RigJson(), ctx));
}

}  // namespace eng::test
