/*
 * Turns a frame's busy time into the wait left before the next: at 50 frames a second, 0.015 busy
 * seconds leave 0.005.
 */
#include "render/FramePacing.h"

#include <algorithm>

namespace mr::FramePacing {

double WaitAfterFrame(double busySeconds, int targetFrameRate) {
    if (targetFrameRate <= 0) {
        return 0.0;
    }
    return std::max(0.0, 1.0 / targetFrameRate - busySeconds);
}

}  // namespace mr::FramePacing
