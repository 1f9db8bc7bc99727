#pragma once

#include "platform/animation/AnimationClip.h"
#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"

namespace mr {

// Plays one clip on its own object: local position and scale axes and the alpha of the
// object's IAlphaTarget follow the clip's curves. Advanced by the AnimationSystem; a
// finished clip leaves its last pose, a looping one plays until stopped.
class AnimationPlayer : public Component {
    MR_COMPONENT(AnimationPlayer)

public:
    void Fields(FieldVisitor& v) override;

    // Starts the clip from its beginning and shows its first pose at once. Throws
    // std::logic_error when the clip drives alpha and the object has no IAlphaTarget.
    void Play();
    // Halts where it is; the pose stays.
    void Stop() { _playing = false; }
    bool IsPlaying() const { return _playing; }
    // Seconds since the clip started (not wrapped for a looping clip).
    float Time() const { return _time; }

    const AnimationClip& Clip() const { return _clip; }
    void SetClip(AnimationClip clip);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    friend class AnimationSystem;

    void Step(float deltaTime);
    void Sample(float clipTime);

    AnimationClip _clip;
    bool _playOnEnable = false;

    bool _playing = false;
    float _time = 0.0f;
};

}  // namespace mr
