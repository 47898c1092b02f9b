#pragma once
#include <algorithm>
#include <climits>

namespace eng {

// a + b held at int's limits: counters and balances come from files anyone can edit, and
// wrapping would be undefined behaviour (and turn a huge balance negative).
constexpr int SaturatingAdd(int a, int b) {
  const long long sum = static_cast<long long>(a) + b;
  return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

}  // namespace eng
