#pragma once

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/events/Subscription.h"

namespace mr {

class AnimationPlayer;
class HealthDisplay;

// Plays a clip whenever the health display on the same object shows a drop: a flash of the
// bar for every hit. Without a clip set it does nothing.
class HealthDamageDisplay final : public Component {
    MR_COMPONENT(HealthDamageDisplay)

public:
    void OnDamaged();

    void Fields(FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    ObjectRef<AnimationPlayer> _animation;
    ObjectRef<HealthDisplay> _healthDisplay;
    Subscription _damagedSubscription;
};

}  // namespace mr
