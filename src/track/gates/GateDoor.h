#pragma once

#include "platform/core/Component.h"
#include "platform/core/EnabledListener.h"
#include "platform/core/ObjectRef.h"

namespace mr {

class TrapGates;

// A door leaf of a trap gate: slides `_moveDistance` along its local x, towards -x, over
// `_duration` seconds once its gate is unlocked by the button.
class GateDoor : public Component {
    MR_COMPONENT(GateDoor)

public:
    void Fields(FieldVisitor& v) override;

protected:
    void Awake() override;

private:
    // Connected while this component is enabled.
    void ListenToGates(SubscriptionSet& subscriptions);
    void OnDeactivated();

    float _moveDistance = 1.0f;
    float _duration = 0.5f;
    ObjectRef<TrapGates> _trapGates;
    EnabledListener _gatesListener{this, &GateDoor::ListenToGates};
};

}  // namespace mr
