#pragma once

namespace eng {

// The portrait design screen every frame is laid out in, in pixels. Screen points have their
// origin at the bottom left with y up; taps given from the top left are flipped on entry.
inline constexpr float kScreenWidth = 1080;
inline constexpr float kScreenHeight = 1920;

}  // namespace eng
