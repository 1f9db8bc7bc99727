#pragma once

#include "platform/math/MathTypes.h"

namespace mr {

enum class TouchPhase { Began, Moved, Stationary, Ended };

// A finger as the game sees it in one frame.
struct Touch {
    int FingerId = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vec2 Position{0.0f};
    // Movement since the last frame, in pixels; zero in the frames it begins and ends.
    Vec2 DeltaPosition{0.0f};
};

}  // namespace mr
