#pragma once

namespace mr {

// How a tween's progress is shaped over its duration.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
};

// The eased progress for linear progress t in [0, 1]: 0 at 0 and exactly 1 at 1; the Back
// eases overshoot in between.
float ApplyEase(Ease ease, float t);

}  // namespace mr
