#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/EnabledListener.h"
#include "platform/core/ObjectRef.h"
#include "platform/events/Event.h"
#include "platform/math/MathTypes.h"

namespace mr {

class GatePart;
class ParticleEffect;
class TrapDisableButton;

// A locked barrier. Its floor button unlocks it (`Deactivated`: the doors slide aside); the
// player running into it while still locked blows its parts radially away from the player.
// Either way it does nothing more afterwards. Button, parts and effect are found among its
// children when created; `_lockCanvas` is set in the scene.
class TrapGates : public Component {
    MR_COMPONENT(TrapGates)

public:
    Event<> Deactivated;
    bool IsActive() const { return _isActive; }
    size_t PartCount() const { return _parts.size(); }

    void Fields(FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnTriggerEnter(Collider& other) override;

private:
    // Connected while this component is enabled.
    void ListenToButton(SubscriptionSet& subscriptions);
    void OnPressed();
    void HideLock();
    void Collapse(const Vec3& start);

    float _power = 1.0f;
    float _duration = 1.0f;
    ObjectRef<SceneObject> _lockCanvas;
    ObjectRef<TrapDisableButton> _button;
    bool _isActive = true;
    std::vector<ObjectRef<GatePart>> _parts;
    ObjectRef<ParticleEffect> _fx;
    EnabledListener _buttonListener{this, &TrapGates::ListenToButton};
};

}  // namespace mr
