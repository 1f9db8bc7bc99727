#pragma once

#include <vector>

#include "platform/animation/AnimationPlayer.h"
#include "platform/animation/Animator.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/WorldSystem.h"

namespace mr {

// Advances every animator and animation player of a world once a frame (the frame's
// AnimationStep), in the order they were created. Holds them weakly: a freed one is dropped,
// one that is not active and enabled is skipped.
class AnimationSystem : public WorldSystem {
public:
    explicit AnimationSystem(World&) {}

    void Add(Animator& animator);
    void Add(AnimationPlayer& player);

    void AnimationStep(float deltaTime) override;

private:
    std::vector<ObjectRef<Animator>> _animators;
    std::vector<ObjectRef<AnimationPlayer>> _players;
};

}  // namespace mr
