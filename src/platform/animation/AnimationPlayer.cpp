/*
 * Moves a clip's clock forward and writes the sampled curve values onto the object. Awake
 * registers the player with the AnimationSystem, which then calls Step; Play resets the clock and
 * shows the first pose without waiting for a step. Step picks the clip time by looping, ending or
 * plain progress, and Sample applies it.
 */
#include "platform/animation/AnimationPlayer.h"

#include <cmath>
#include <stdexcept>

#include "platform/animation/AnimationSystem.h"
#include "platform/animation/IAlphaTarget.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/serialization/FieldCodecs.h"

namespace mr {

MR_REGISTER_COMPONENT(AnimationPlayer);

void AnimationPlayer::Fields(FieldVisitor& v) {
    v("_clip", _clip);
    v("_playOnEnable", _playOnEnable);
}

void AnimationPlayer::Awake() {
    // Registered whether or not it plays; Step returns at once while idle.
    GetWorld().Require<AnimationSystem>().Add(*this);
}

void AnimationPlayer::OnEnable() {
    if (_playOnEnable) {
        Play();
    }
}

void AnimationPlayer::SetClip(AnimationClip clip) {
    _clip = std::move(clip);
    // Swapping the clip stops playback without touching the pose; Play must be called to start the
    // new one.
    _playing = false;
    _time = 0.0f;
}

void AnimationPlayer::Play() {
    // Checked before any state changes, so a throw leaves the earlier playback as it was.
    if (_clip.Animates(AnimatedProperty::Alpha) && GetComponent<IAlphaTarget>() == nullptr) {
        throw std::logic_error(GetObject().Path() +
                               " (AnimationPlayer): the clip animates alpha but the object has "
                               "no alpha target");
    }
    _playing = true;
    _time = 0.0f;
    Sample(0.0f);
}

void AnimationPlayer::Step(float deltaTime) {
    if (!_playing) {
        return;
    }
    _time += deltaTime;
    const float duration = _clip.Duration();
    // `_time` keeps growing and only the sample wraps: at 1.2 seconds a 0.5 second clip shows 0.2.
    // A loop of zero length takes the next branch and stops, since fmod by 0 gives NaN.
    if (_clip.Loop && duration > 0.0f) {
        Sample(std::fmod(_time, duration));
    } else if (_time >= duration) {
        _playing = false;
        // Samples the exact end and not the overshoot, so the final pose does not depend on frame
        // length.
        Sample(duration);
    } else {
        Sample(_time);
    }
}

void AnimationPlayer::Sample(float clipTime) {
    Transform& t = GetTransform();
    for (const AnimationCurveBinding& b : _clip.Curves) {
        float value = b.Curve.Evaluate(clipTime);
        // Read again for each binding, so that one curve's axis keeps what earlier curves wrote to
        // the others.
        Vec3 p = t.LocalPosition();
        Vec3 s = t.LocalScale();
        switch (b.Property) {
            case AnimatedProperty::LocalPositionX:
                p.x = value;
                break;
            case AnimatedProperty::LocalPositionY:
                p.y = value;
                break;
            case AnimatedProperty::LocalPositionZ:
                p.z = value;
                break;
            case AnimatedProperty::LocalScaleX:
                s.x = value;
                break;
            case AnimatedProperty::LocalScaleY:
                s.y = value;
                break;
            case AnimatedProperty::LocalScaleZ:
                s.z = value;
                break;
            case AnimatedProperty::LocalScale:
                s = Vec3(value);
                break;
            case AnimatedProperty::Alpha:
                // Looked up each time: the target is a component that may come and go.
                if (auto* alpha = GetComponent<IAlphaTarget>()) {
                    alpha->SetAlpha(value);
                }
                break;
        }
        t.SetLocalPosition(p);
        t.SetLocalScale(s);
    }
}

}  // namespace mr
