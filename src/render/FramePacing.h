#pragma once

namespace mr::FramePacing {

// How long to wait after a frame that kept the loop busy for `busySeconds`, so frames begin
// every 1 / `targetFrameRate` seconds. No wait when the rate is uncapped (zero or negative:
// the display's refresh paces the loop) or the frame already took longer.
double WaitAfterFrame(double busySeconds, int targetFrameRate);

}  // namespace mr::FramePacing
