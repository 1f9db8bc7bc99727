#pragma once

#include <functional>
#include <memory>

#include "platform/core/WorldSystem.h"
#include "platform/tweens/Tween.h"

namespace mr {

class World;

// Runs the tweens of a world once a frame (the frame's TweenStep, after animation), in the
// order they were started; a tween started during the step waits for the next one.
// A tween holds its target, and the component that started it (its owner), weakly: once
// either is freed the tween is dropped without further writes or callbacks (a destroy takes
// effect at the end of its frame). Tweens keep running while their objects are inactive.
// Exceptions from a tween's writer or completion are logged with its owner; that tween ends.
class TweenSystem : public WorldSystem {
public:
    explicit TweenSystem(World&) {}

    // A tween of `duration` seconds (0: done at its first step). `begin` reads the start
    // value when the tween starts and returns the writer of eased progress. Throws
    // std::invalid_argument for a negative or non-finite duration. Used by the Tweens
    // functions; `targetComponent` is for targets that are components (may be null).
    Tween Start(Component& owner, SceneObject& target, Component* targetComponent, float duration,
                std::function<detail::TweenEntry::Applier()> begin);

    // Kills every tween whose target is this object; see Tween::Kill.
    void KillTweensOf(const SceneObject& target, bool complete = false);
    // Tweens not yet finished or dropped.
    size_t ActiveCount() const;

    void TweenStep(float deltaTime) override;

private:
    std::shared_ptr<detail::TweenList> _list = std::make_shared<detail::TweenList>();
};

}  // namespace mr
