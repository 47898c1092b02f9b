#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/content/ContentError.h"

namespace eng::testing_content {

// `load` must fail with a content error in `file`, at `pointer`, whose message holds `fragment`.
template <class Load>
void ExpectContentError(Load&& load, const std::filesystem::path& file, std::string_view pointer,
                        std::string_view fragment) {
  try {
    load();
    ADD_FAILURE() << "no error";
  } catch (const ContentError& e) {
    EXPECT_EQ(e.file, file.string());
    EXPECT_EQ(e.pointer, pointer);
    EXPECT_NE(e.message.find(fragment), std::string::npos) << e.message;
  }
}

}  // namespace eng::testing_content
