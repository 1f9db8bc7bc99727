#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace mr {

class Monster;
class SplineFollower;

// Draws the runner's monster bodies at the jump height. The runner's spline follower stays
// switched off, since the movement system places the runner and an enabled follower would
// drag it along a path of its own; its motion offset only carries the height the JumpHolder
// plays. After each frame's jump step this moves every monster body under its object by the
// change of that height along the runner's up axis, so the bodies rise and land while the
// runner itself, its own volume and the camera target stay on the path. Bodies are moved by
// the change rather than set, because their places are also set by monster changes.
// The bodies are the Monster children found before the first frame; they stay for the level.
// Needs a SplineFollower on its own object.
class BodyLift : public Component {
    MR_COMPONENT(BodyLift)

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    ObjectRef<SplineFollower> _splineFollower;
    std::vector<ObjectRef<Monster>> _bodies;
    // The height the bodies are drawn at now.
    float _height = 0.0f;
};

}  // namespace mr
