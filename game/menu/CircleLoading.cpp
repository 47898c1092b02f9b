/*
 * Counts a time down frame by frame and shows the remainder as the fill of an image.
 */
#include "game/menu/CircleLoading.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/core/Object.h"
#include "engine/ui/UiImage.h"

namespace {
constexpr float kRingSeconds = 5;
}  // namespace

void CircleLoading::Awake() {
  fillImage = eng::Ref<eng::UiImage>(object().GetComponent<eng::UiImage>());
  if (fillImage) return;
  spdlog::error("CircleLoading on '{}': no UiImage on its object", object().Name());
  SetEnabled(false);
}

void CircleLoading::Tick(float dt) {
  if (time <= 0) return;
  time -= dt;
  // With the default 6 s, 6 / 5 clamps to 1; 2.5 s left gives 0.5.
  fillImage->SetFillAmount(std::clamp(time / kRingSeconds, 0.0f, 1.0f));
}
