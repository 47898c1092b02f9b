/*
 * Keeps the window size in a small JSON file. Load turns every fault it meets in the content into
 * a warning and no size, so a damaged file cannot stop the start, while Save reports failure by
 * throwing. Save does not check the range, so a size outside it is written but refused by the next
 * Load.
 */
#include "engine/backend/WindowSizeFile.h"

#include "engine/store/SmallFile.h"

#include <spdlog/spdlog.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <system_error>

namespace eng {

namespace {

constexpr size_t kMaxBytes = 4096;

int Side(const nlohmann::json& j, const char* key) {
  auto it = j.find(key);
  if (it == j.end()) throw std::invalid_argument(std::string("/") + key + ": missing");
  if (!it->is_number_integer()) throw std::invalid_argument(std::string("/") + key + ": not an integer");
  long long v = it->get<long long>();
  // Compared as long long, before narrowing: 4294967396 is refused here, where a cast to int would
  // make it 100.
  if (v < WindowSizeFile::kMinSide || v > WindowSizeFile::kMaxSide)
    throw std::invalid_argument(std::string("/") + key + ": " + std::to_string(v) + " is outside " +
                                std::to_string(WindowSizeFile::kMinSide) + ".." +
                                std::to_string(WindowSizeFile::kMaxSide));
  return static_cast<int>(v);
}

}  // namespace

std::optional<WindowSize> WindowSizeFile::Load() const {
  // An error while asking counts as a missing file, without a warning.
  std::error_code ec;
  if (!std::filesystem::exists(file_, ec)) return std::nullopt;
  try {
    // A pipe in its place would block the start; a size is a few bytes.
    nlohmann::json j = nlohmann::json::parse(ReadSmallFile(file_, kMaxBytes));
    if (!j.is_object()) throw std::invalid_argument("not a JSON object");
    return WindowSize{Side(j, "width"), Side(j, "height")};
  } catch (const std::exception& e) {
    spdlog::warn("{}: {}; using the default window size", file_.string(), e.what());
    return std::nullopt;
  }
}

void WindowSizeFile::Save(WindowSize size) const {
  std::error_code ec;
  // A failure here is left to the write below, which then cannot open its file and throws.
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
  std::filesystem::path temp = file_;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::trunc);
    out << nlohmann::json{{"width", size.width}, {"height", size.height}}.dump() << '\n';
    // Closing flushes, so a full disk shows in `out` before the rename replaces the old file.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + temp.string());
  }
  std::filesystem::rename(temp, file_, ec);
  if (ec) throw std::runtime_error("cannot replace " + file_.string() + ": " + ec.message());
}

}  // namespace eng
