#pragma once

#include "platform/core/Transform.h"

namespace mr {

// What is thrown off the track (an enemy's ragdoll, a burst trap's pieces) falls for ever:
// nothing stands under the track. This far below the height it was thrown from it is out of
// sight, and its thrower destroys it, so that the physics stops stepping it for the rest of
// the level.
inline constexpr float FallenDepth = 20.0f;

inline bool HasFallen(const Transform& body, float thrownFromHeight) {
    return body.Position().y < thrownFromHeight - FallenDepth;
}

}  // namespace mr
