#pragma once

namespace mr::FramePacing {

// The longest frame time the game is given: after a stall (a dragged window, a slow disk) the
// world takes several short frames instead of one long one, so the runner cannot jump
// through a wall.
inline constexpr double MaxFrameTime = 1.0 / 20.0;

// The frame time for `realSeconds` measured since the previous frame began: clamped to
// MaxFrameTime, and never zero or negative (clocks can stand still).
float FrameTime(double realSeconds);

// How long to wait after a frame that kept the loop busy for `busySeconds`, so frames begin
// every 1 / `targetFrameRate` seconds. No wait when the rate is uncapped (zero or negative:
// the display's refresh paces the loop) or the frame already took longer.
double WaitAfterFrame(double busySeconds, int targetFrameRate);

}  // namespace mr::FramePacing
