#pragma once

namespace eng {

enum class Ease { Linear, OutQuad };

// Eased progress for linear progress t in [0, 1]; 0 maps to 0 and 1 to 1 for every ease.
float EaseValue(Ease ease, float t);

}  // namespace eng
