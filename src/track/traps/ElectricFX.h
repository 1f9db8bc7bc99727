#pragma once

#include "platform/core/Component.h"
#include "platform/core/EnabledListener.h"
#include "platform/core/ObjectRef.h"
#include "platform/routines/Routine.h"

namespace mr {

class ElectricGates;

// The spark effect of electric gates: it spins about the world forward axis by
// `_rotationSpeed` degrees a frame until its gates are switched off.
class ElectricFX : public Component {
    MR_COMPONENT(ElectricFX)

public:
    bool IsActive() const { return _active; }

    void Fields(FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;

private:
    // Connected while this component is enabled.
    void ListenToGates(SubscriptionSet& subscriptions);
    Routine Spin();
    void OnDeactivated() { _active = false; }

    float _rotationSpeed = 10.0f;
    ObjectRef<ElectricGates> _electricGates;
    bool _active = true;
    EnabledListener _gatesListener{this, &ElectricFX::ListenToGates};
};

}  // namespace mr
