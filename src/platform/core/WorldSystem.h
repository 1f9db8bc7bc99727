#pragma once

namespace mr {

class World;

// An engine facility that takes part in the frame (physics, input, animation, tweens, the
// window's renderer). The world calls each system's stages at the places of the frame order
// written in `World::Frame`; every stage has an empty default. A system lives as long as its
// world and is created on first use (`World::Require<T>()`).
class WorldSystem {
public:
    virtual ~WorldSystem() = default;

    // After FixedUpdate, once per fixed step: advance the simulation, deliver contact notices.
    virtual void PhysicsStep(float /*fixedDeltaTime*/) {}
    // Before Update: take this frame's input.
    virtual void SampleInput() {}
    // After routines and scheduled calls: state machines and clips.
    virtual void AnimationStep(float /*deltaTime*/) {}
    // After animation: running tweens.
    virtual void TweenStep(float /*deltaTime*/) {}
    // After LateUpdate (window only).
    virtual void Render() {}

    // True while the system holds the game (a full-screen ad over it): such a frame only
    // advances the clock, takes the outside input (which the game does not see) and draws.
    virtual bool HoldsGame() const { return false; }
};

}  // namespace mr
