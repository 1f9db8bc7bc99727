/*
 * Hurts and slows the player on entry and restores the speed through a delayed call. `_player`
 * carries the player from OnTriggerEnter to ReturnSpeed, and the name given to Invoke must match
 * the one in Operations. A press of the button stops later entries from counting but does not
 * cancel a return already pending.
 */
#include "track/traps/ElectricGates.h"

#include "movement/input/PlayerMove.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "player/Player.h"
#include "player/monsters/Evolution.h"
#include "track/gates/TrapDisableButton.h"

namespace mr {

MR_REGISTER_COMPONENT(ElectricGates);

void ElectricGates::Fields(FieldVisitor& v) {
    v("_speedScale", _speedScale);
    v("_slowingDuration", _slowingDuration);
    v("_damage", _damage);
}

void ElectricGates::Operations(OperationTable& table) {
    table.Add("ReturnSpeed", [this] { ReturnSpeed(); });
}

void ElectricGates::Awake() {
    _button = GetComponentInChildren<TrapDisableButton>();
}

void ElectricGates::ListenToButton(SubscriptionSet& subscriptions) {
    if (TrapDisableButton* button = _button.Get()) {
        subscriptions += button->Pressed.Connect(this, &ElectricGates::OnPressed);
    }
}

void ElectricGates::OnPressed() {
    // Cleared before the event goes out, so a listener that asks IsLive() already gets false.
    _enabled = false;
    Deactivated.Raise();
}

void ElectricGates::OnTriggerEnter(Collider& other) {
    Player* player = other.GetObject().GetComponent<Player>();
    if (player == nullptr || !_enabled) {
        return;
    }
    _player = player;
    player->TakeDamage(_damage);
    if (PlayerMove* move = player->PlayerMove()) {
        move->SetSpeed(move->CurrentSpeed() * _speedScale);
    }
    Invoke("ReturnSpeed", _slowingDuration);
}

void ElectricGates::ReturnSpeed() {
    Player* player = _player.Get();
    // The player may be gone when the delay ends. The speed comes from the evolution current at
    // that moment, so one changed during the slowing is respected.
    PlayerMove* move = player ? player->PlayerMove() : nullptr;
    const Evolution* evolution = player ? player->CurrentEvolution() : nullptr;
    if (move != nullptr && evolution != nullptr) {
        move->SetSpeed(evolution->MoveSpeed());
    }
}

}  // namespace mr
