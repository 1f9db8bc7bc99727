#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/math/MathTypes.h"

namespace mr {

// The shake stage of a virtual camera, on the same object: smooth pseudo-random wobble of
// position (in the camera's own axes) and rotation, scaled by `AmplitudeGain` (0: still) and
// sped up by `FrequencyGain`. Its phases come from the world's Random when it is created and
// advance with frame time, so headless runs shake the same way every time.
class CameraNoise final : public Component {
    MR_COMPONENT(CameraNoise)

public:
    void Fields(FieldVisitor& v) override;

    float AmplitudeGain() const { return _amplitudeGain; }
    void SetAmplitudeGain(float gain) { _amplitudeGain = gain; }
    float FrequencyGain() const { return _frequencyGain; }
    void SetFrequencyGain(float gain) { _frequencyGain = gain; }

    // Applies this frame's wobble to a pose.
    void Apply(Vec3& position, Quat& rotation) const;

protected:
    void Awake() override;
    void Update() override;

private:
    // Each channel in [-1, 1]: position x, y, z, then rotation x, y, z.
    float Channel(int index) const;

    float _amplitudeGain = 1.0f;
    float _frequencyGain = 1.0f;
    Vec3 _positionAmplitude{0.1f, 0.1f, 0.0f};
    Vec3 _rotationAmplitude{1.0f, 1.0f, 0.5f};  // degrees
    float _frequency = 1.0f;                    // waves per second at gain 1

    float _time = 0.0f;  // noise time: seconds scaled by the frequency gain
    std::array<float, 6> _phases{};
};

}  // namespace mr
