/*
 * Turns block-break events into camera noise that fades out. Awake gathers the blocks and finds
 * the camera parts, and must run before OnEnable, which connects Shake to each gathered block.
 * Shake sets the gain and starts the timer, then Update lowers the gain until the timer is spent.
 */
#include "track/walls/CameraShake.h"

#include <algorithm>
#include <stdexcept>

#include "platform/camera/CameraNoise.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "track/walls/DestructibleBlock.h"
#include "track/walls/DestructibleBlockGroup.h"

namespace mr {

MR_REGISTER_COMPONENT(CameraShake);

void CameraShake::Fields(FieldVisitor& v) {
    v("_destructibleBlockGroup", _destructibleBlockGroup);
    v("_intensity", _intensity);
    v("_time", _time);
}

void CameraShake::Operations(OperationTable& table) {
    table.Add("Shake", [this] { Shake(); });
}

void CameraShake::Awake() {
    for (const ObjectRef<DestructibleBlockGroup>& entry : _destructibleBlockGroup) {
        DestructibleBlockGroup* group = entry.Get();
        if (group == nullptr) {
            break;
        }
        for (DestructibleBlock* block :
             group->GetObject().GetComponentsInChildren<DestructibleBlock>()) {
            _destructibleBlocks.emplace_back(block);
        }
    }
    _virtualCamera = GetComponent<VirtualCamera>();
    _cameraNoise = GetComponent<CameraNoise>();
    if (!_virtualCamera || !_cameraNoise) {
        throw std::logic_error(ErrorText(" needs a VirtualCamera and a CameraNoise on its object"));
    }
}

void CameraShake::OnEnable() {
    if (_destructibleBlockGroup.empty()) {
        return;
    }
    for (const ObjectRef<DestructibleBlock>& entry : _destructibleBlocks) {
        if (DestructibleBlock* block = entry.Get()) {
            _subscriptions += block->BlockDestroyed.Connect(this, &CameraShake::Shake);
        }
    }
}

void CameraShake::OnDisable() {
    // OnEnable connects afresh each time, so subscriptions left over here would call Shake more
    // than once per break.
    _subscriptions.Clear();
}

void CameraShake::Shake() {
    if (_time <= 0.0f) {
        // Nothing would ever fade a shake of no length back out.
        _shakeTimer = 0.0f;
        SetGain(_finishIntensity);
        return;
    }
    SetGain(_intensity);
    // The fade works from this copy and the total below, so changing `_intensity` or `_time`
    // during a shake does not bend the running fade.
    _startingIntensity = _intensity;
    _shakeTimerTotal = _time;
    _shakeTimer = _time;
}

void CameraShake::Update() {
    // A positive timer also means Shake has set a positive `_shakeTimerTotal`, so the division
    // below never meets its initial zero.
    if (_shakeTimer <= 0.0f) {
        return;
    }
    _shakeTimer -= GetWorld().GetTime().DeltaTime();
    // Runs from 0 to 1 over the shake. With intensity 3 and 0.35 s, after 0.07 s the timer is
    // 0.28, t is 0.2 and the gain is 2.4. The clamp catches the last frame, where the timer drops
    // below zero, so the gain ends exactly at `_finishIntensity`.
    const float t = std::clamp(1.0f - _shakeTimer / _shakeTimerTotal, 0.0f, 1.0f);
    SetGain(_startingIntensity + (_finishIntensity - _startingIntensity) * t);
}

void CameraShake::SetGain(float gain) {
    if (CameraNoise* noise = _cameraNoise.Get()) {
        noise->SetAmplitudeGain(gain);
    }
}

}  // namespace mr
