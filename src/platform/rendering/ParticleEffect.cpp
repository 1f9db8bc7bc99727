/*
 * Runs the clock of a particle burst and lists the effect for drawing while it is enabled. Play
 * starts the clock from zero, Update advances it, and a burst that doesn't loop stops at its
 * duration.
 */
#include "platform/rendering/ParticleEffect.h"

#include <cmath>

#include "platform/core/World.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"

namespace mr {

MR_REGISTER_COMPONENT(ParticleEffect);

void ParticleEffect::Fields(FieldVisitor& v) {
    v("_duration", _duration);
    v("_loop", _loop);
    v("_playOnCreation", _playOnCreation);
    v("_startColor", _startColor);
    v("_count", _count);
}

void ParticleEffect::Play() {
    _playing = true;
    _time = 0.0f;
}

void ParticleEffect::OnEnable() {
    DrawnComponents::Enabled(GetWorld(), *this, _drawnPlace);
    if (_playOnCreation) {
        Play();
    }
}

void ParticleEffect::OnDisable() {
    DrawnComponents::Disabled(GetWorld(), *this, _drawnPlace);
    Stop();
}

void ParticleEffect::Update() {
    if (!_playing) {
        return;
    }
    _time += GetWorld().GetTime().DeltaTime();
    if (_time < _duration) {
        return;
    }
    if (_loop && _duration > 0.0f) {
        // Keeps the overshoot, even after a frame longer than several loops: with duration 1, a
        // time of 2.25 becomes 0.25. A zero duration never gets here, since fmod by zero gives
        // NaN.
        _time = std::fmod(_time, _duration);
    } else {
        _time = _duration;
        _playing = false;
    }
}

}  // namespace mr
