#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/events/Subscription.h"

namespace mr {

class CameraNoise;
class DestructibleBlock;
class DestructibleBlockGroup;
class VirtualCamera;

// Shakes the virtual camera on its object whenever a destructible block of its groups
// breaks (or `Shake` is called): the camera noise's amplitude gain jumps to `_intensity` and
// fades linearly to nothing over `_time` seconds; a new break restarts it at full strength.
// The blocks are collected from the groups' children when created, up to the first missing
// group.
class CameraShake : public Component {
    MR_COMPONENT(CameraShake)

public:
    static constexpr float _finishIntensity = 0.0f;

    // A shake of no length (`_time` <= 0) only settles the noise at `_finishIntensity`.
    void Shake();
    float ShakeTimer() const { return _shakeTimer; }
    const std::vector<ObjectRef<DestructibleBlock>>& Blocks() const { return _destructibleBlocks; }

    void Fields(FieldVisitor& v) override;
    void Operations(OperationTable& table) override;

protected:
    // Throws std::logic_error naming the object when it has no VirtualCamera with a
    // CameraNoise; such a camera then never shakes.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void SetGain(float gain);

    std::vector<ObjectRef<DestructibleBlockGroup>> _destructibleBlockGroup;
    float _intensity = 3.0f;
    float _time = 0.35f;
    float _startingIntensity = 0.0f;
    float _shakeTimerTotal = 0.0f;
    std::vector<ObjectRef<DestructibleBlock>> _destructibleBlocks;
    ObjectRef<VirtualCamera> _virtualCamera;
    ObjectRef<CameraNoise> _cameraNoise;
    float _shakeTimer = 0.0f;

    SubscriptionSet _subscriptions;
};

}  // namespace mr
