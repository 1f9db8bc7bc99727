#include "render/FramePacing.h"

#include <algorithm>

namespace mr::FramePacing {

namespace {
// A frame of no time would stop the game's clocks for that frame.
constexpr double MinFrameTime = 1.0 / 1000.0;
}  // namespace

float FrameTime(double realSeconds) {
    return static_cast<float>(std::clamp(realSeconds, MinFrameTime, MaxFrameTime));
}

double WaitAfterFrame(double busySeconds, int targetFrameRate) {
    if (targetFrameRate <= 0) {
        return 0.0;
    }
    return std::max(0.0, 1.0 / targetFrameRate - busySeconds);
}

}  // namespace mr::FramePacing
