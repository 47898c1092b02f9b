#pragma once
#include <filesystem>
#include <optional>

namespace eng {

struct WindowSize {
  int width = 0, height = 0;
  friend bool operator==(WindowSize, WindowSize) = default;
};

// The window size remembered between runs, as {"width": w, "height": h} in a small JSON file.
class WindowSizeFile {
 public:
  static constexpr int kMinSide = 100;
  static constexpr int kMaxSide = 16384;

  explicit WindowSizeFile(std::filesystem::path file) : file_(std::move(file)) {}

  // nullopt when the file is missing; also when it cannot be parsed or holds no usable size,
  // which logs a warning naming the file and the fault (the window then opens at its default).
  std::optional<WindowSize> Load() const;
  // Through a temporary file and a rename, so a crash leaves the old file or the new one; creates
  // the folder when missing. Throws std::runtime_error naming the file on failure.
  void Save(WindowSize size) const;

 private:
  std::filesystem::path file_;
};

}  // namespace eng
