/*
 * Shakes a camera pose with sums of sine waves. Awake draws a random phase for each channel,
 * Update advances the noise clock, and Apply reads both through Channel without changing them.
 */
#include "platform/camera/CameraNoise.h"

#include <cmath>
#include <numbers>

#include "platform/core/World.h"
#include "platform/math/Rotation.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"

namespace mr {

MR_REGISTER_COMPONENT(CameraNoise);

void CameraNoise::Fields(FieldVisitor& v) {
    v("_amplitudeGain", _amplitudeGain);
    v("_frequencyGain", _frequencyGain);
    v("_positionAmplitude", _positionAmplitude);
    v("_rotationAmplitude", _rotationAmplitude);
    v("_frequency", _frequency);
}

void CameraNoise::Awake() {
    for (float& phase : _phases) {
        phase = GetWorld().GetRandom().Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    }
}

void CameraNoise::Update() {
    // The gain scales each time step, not the total, so changing it alters the speed without
    // making the wobble jump.
    _time += GetWorld().GetTime().DeltaTime() * _frequencyGain;
}

float CameraNoise::Channel(int index) const {
    // Two waves whose frequencies have no common period, so the wobble never visibly loops.
    constexpr float Tau = 2.0f * std::numbers::pi_v<float>;
    float phase = _phases[static_cast<size_t>(index)];
    float t = _time * _frequency * Tau;
    // Halving the sum of two sines keeps it within [-1, 1].
    return 0.5f * (std::sin(t + phase) + std::sin(t * 2.17f + phase * 1.3f));
}

void CameraNoise::Apply(Vec3& position, Quat& rotation) const {
    if (_amplitudeGain == 0.0f) {
        return;
    }
    Vec3 move{Channel(0), Channel(1), Channel(2)};
    Vec3 turn{Channel(3), Channel(4), Channel(5)};
    // The offset uses the rotation before it is shaken, so this must come before the next line.
    position += rotation * (move * _positionAmplitude * _amplitudeGain);
    rotation = rotation * Rotation::FromEuler(turn * _rotationAmplitude * _amplitudeGain);
}

}  // namespace mr
