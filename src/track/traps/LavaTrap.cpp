#include "track/traps/LavaTrap.h"

#include "movement/input/PlayerMove.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "player/Player.h"

namespace mr {

MR_REGISTER_COMPONENT(LavaTrap);

void LavaTrap::Fields(FieldVisitor& v) {
    v("_damageDelay", _damageDelay);
    v("_speedModifier", _speedModifier);
    v("_damage", _damage);
}

void LavaTrap::OnTriggerEnter(Collider& other) {
    Player* player = other.GetObject().GetComponent<Player>();
    PlayerMove* move = player ? player->PlayerMove() : nullptr;
    if (move == nullptr) {
        return;
    }
    _isLawaWalk = true;
    _playerMove = move;
    _defaultSpeed = move->CurrentSpeed();
    _defaultSpeedChangeRate = move->SpeedChangeRate();
    move->ChangeSpeedchangeRateValue(_speedChangeRateMultiplier);
    StartRoutine(DamageRoutine(player));
}

// A routine from an earlier visit that wakes while the runner is back on the lava ticks too.
Routine LavaTrap::DamageRoutine(ObjectRef<Player> player) {
    while (_isLawaWalk) {
        Player* target = player.Get();
        // A player dead on the lava is not hurt again: every further hit would kill it anew.
        if (target == nullptr || target->IsDie()) {
            co_return;
        }
        target->TakeDamage(_damage);
        co_await WaitSeconds(_damageDelay);
    }
}

void LavaTrap::OnTriggerStay(Collider& other) {
    PlayerMove* move = _playerMove.Get();
    // A modifier of 0 or less would make the speed infinite or reversed: no slowing then.
    if (move == nullptr || _speedModifier <= 0.0f ||
        other.GetObject().GetComponent<Player>() == nullptr) {
        return;
    }
    move->SetSpeed(_defaultSpeed / _speedModifier);
}

void LavaTrap::OnTriggerExit(Collider& other) {
    PlayerMove* move = _playerMove.Get();
    if (move == nullptr || other.GetObject().GetComponent<Player>() == nullptr) {
        return;
    }
    move->SetSpeed(_defaultSpeed);
    _isLawaWalk = false;
    move->ChangeSpeedchangeRateValue(_defaultSpeedChangeRate);
}

}  // namespace mr
