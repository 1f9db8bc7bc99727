#pragma once

#include "platform/core/Component.h"
#include "platform/core/EnabledListener.h"
#include "platform/core/ObjectRef.h"
#include "platform/events/Event.h"

namespace mr {

class Player;
class TrapDisableButton;

// Live electric gates: each entry of the player costs `_damage` health and slows the runner to
// `_speedScale` of its present speed for `_slowingDuration` seconds, after which it runs at
// its evolution's speed again. Pressing the floor button among its children switches them
// off for good (`Deactivated`).
class ElectricGates : public Component {
    MR_COMPONENT(ElectricGates)

public:
    Event<> Deactivated;
    bool IsLive() const { return _enabled; }

    void Fields(FieldVisitor& v) override;
    void Operations(OperationTable& table) override;

protected:
    void Awake() override;
    void OnTriggerEnter(Collider& other) override;

private:
    // Connected while this component is enabled.
    void ListenToButton(SubscriptionSet& subscriptions);
    void OnPressed();
    void ReturnSpeed();

    float _speedScale = 0.7f;
    float _slowingDuration = 1.0f;
    int _damage = 1;
    ObjectRef<TrapDisableButton> _button;
    ObjectRef<Player> _player;
    bool _enabled = true;
    EnabledListener _buttonListener{this, &ElectricGates::ListenToButton};
};

}  // namespace mr
