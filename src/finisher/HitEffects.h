#pragma once

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/routines/Routine.h"

namespace mr {

class CameraNoise;
class Haptic;
class VirtualCamera;

// The feel of a landed punch in the fight: a haptic pulse and a short shake of one virtual
// camera through its noise stage. Shakes are not merged: each play sets the noise gain and
// clears it after its own wait, so the first wait to end stops the shake.
class HitEffects : public Component {
    MR_COMPONENT(HitEffects)

public:
    // The pulse (when a haptic is set), then the shake. On an inactive object only the pulse:
    // no routine could end the shake there.
    void Play();

    // The shake camera's noise stage; null before the first frame.
    CameraNoise* Noise() const { return _noise.Get(); }

    void Fields(FieldVisitor& v) override;
    void Operations(OperationTable& table) override;

protected:
    // Takes the shake camera's noise and stills it. Throws std::logic_error naming the object
    // when the shake camera or its CameraNoise is missing.
    void Start() override;
    // Ends a running shake: its routine stops with the object, so the gain would stay up.
    void OnDisable() override;

private:
    Routine Shake();
    void SetGain(float gain);

    ObjectRef<VirtualCamera> _shakeCamera;
    float _shakeAmplitude = 1.0f;
    float _shakeDuration = 0.2f;
    ObjectRef<Haptic> _haptic;
    ObjectRef<CameraNoise> _noise;
};

}  // namespace mr
