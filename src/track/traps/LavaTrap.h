#pragma once

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/routines/Routine.h"

namespace mr {

class Player;
class PlayerMove;

// A strip of lava. The runner on it loses `_damage` health at once and then every
// `_damageDelay` seconds, and runs at its entry speed divided by `_speedModifier`; leaving it
// gives the entry speed back at once and ends the ticking.
class LavaTrap : public Component {
    MR_COMPONENT(LavaTrap)

public:
    // The speed change rate while on lava: speed changes take effect in one step.
    static constexpr float _speedChangeRateMultiplier = 1.0f;

    bool IsLavaWalk() const { return _isLawaWalk; }

    void Fields(FieldVisitor& v) override;

protected:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Routine DamageRoutine(ObjectRef<Player> player);

    float _damageDelay = 0.5f;
    float _speedModifier = 2.0f;
    int _damage = 1;
    ObjectRef<PlayerMove> _playerMove;
    float _defaultSpeed = 0.0f;
    float _defaultSpeedChangeRate = 0.0f;
    bool _isLawaWalk = false;
};

}  // namespace mr
