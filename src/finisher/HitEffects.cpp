/*
 * Start finds the noise stage of the shake camera, and every change of the shake then goes through
 * SetGain on that stage. Play fires the haptic and starts Shake as a routine, which raises the
 * gain, waits and drops it to zero; disabling the component cuts that short.
 */
#include "finisher/HitEffects.h"

#include <stdexcept>

#include "platform/camera/CameraNoise.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "services/haptics/Haptic.h"

namespace mr {

MR_REGISTER_COMPONENT(HitEffects);

void HitEffects::Fields(FieldVisitor& v) {
    v("_shakeCamera", _shakeCamera);
    v("_shakeAmplitude", _shakeAmplitude);
    v("_shakeDuration", _shakeDuration);
    v("_haptic", _haptic);
}

void HitEffects::Operations(OperationTable& table) {
    table.Add("Play", [this] { Play(); });
}

void HitEffects::Start() {
    VirtualCamera* camera = _shakeCamera.Get();
    if (camera == nullptr) {
        throw std::logic_error(ErrorText(" has no shake camera"));
    }
    _noise = camera->Noise();
    if (_noise.Get() == nullptr) {
        throw std::logic_error(ErrorText(": shake camera \"") + camera->GetObject().Path() +
                               "\" has no CameraNoise");
    }
    SetGain(0.0f);
}

void HitEffects::OnDisable() {
    StopAllRoutines();
    SetGain(0.0f);
}

void HitEffects::Play() {
    if (Haptic* haptic = _haptic.Get()) {
        haptic->Play();
    }
    if (IsActiveAndEnabled()) {
        StartRoutine(Shake());
    }
}

Routine HitEffects::Shake() {
    SetGain(_shakeAmplitude);
    // With the default 0.2 s, plays at 0.0 s and 0.15 s overlap: the first wait clears the gain at
    // 0.2 s, leaving the second shake only 0.05 s.
    co_await WaitSeconds(_shakeDuration);
    SetGain(0.0f);
}

void HitEffects::SetGain(float gain) {
    if (CameraNoise* noise = _noise.Get()) {
        noise->SetAmplitudeGain(gain);
    }
}

}  // namespace mr
