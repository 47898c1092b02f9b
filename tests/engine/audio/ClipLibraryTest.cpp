/*
 * Checks that ClipLibrary keeps one clip per name, refuses null, and hands back the same shared
 * clip that was added.
 */
#include <gtest/gtest.h>

#include "engine/audio/ClipLibrary.h"
#include "tests/engine/audio/ToneClip.h"

namespace eng {
namespace {

TEST(ClipLibrary, FindsByNameAndRefusesDuplicates) {
  ClipLibrary lib;
  auto first = test::ToneClip("Door", 0.1);
  lib.Add(first);
  lib.Add(test::ToneClip("Wind", 0.1));
  EXPECT_THROW(lib.Add(test::ToneClip("Door", 0.2)), std::invalid_argument);
  EXPECT_THROW(lib.Add(nullptr), std::invalid_argument);
  EXPECT_EQ(lib.Get("Door"), first);  // the first one stays
  // Find answers a missing name with null, while Get throws and quotes the name in its message.
  EXPECT_EQ(lib.Find("Nope"), nullptr);
  EXPECT_EQ(lib.Names(), (std::vector<std::string>{"Door", "Wind"}));
  try {
    lib.Get("Nope");
    ADD_FAILURE() << "found a missing clip";
  } catch (const std::out_of_range& e) {
    EXPECT_NE(std::string(e.what()).find("'Nope'"), std::string::npos);
  }
}

}  // namespace
}  // namespace eng
