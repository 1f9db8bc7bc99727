/*
 * Deals repeated damage while a monster stays inside a trigger volume. Entering raises a camera,
 * each stay contact records the monster and may arm the damage flag, and Update counts frame time
 * and pays out only while armed. Leaving lowers the camera, restores the move speed and disarms
 * the zone. `_currentMonster` and `_isReadyToDamage` carry the state from the trigger callbacks to
 * Update.
 */
#include "track/traps/PassiveTrap.h"

#include "movement/input/PlayerMove.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "player/Player.h"
#include "player/monsters/Evolution.h"
#include "player/monsters/Monster.h"
#include "player/rage/Rage.h"

namespace mr {

MR_REGISTER_COMPONENT(PassiveTrap);

void PassiveTrap::Fields(FieldVisitor& v) {
    v("_damage", _damage);
    v("_reward", _reward);
    v("_upVirtualCamera", _upVirtualCamera);
    v("_timeBetweenToDamage", _timeBetweenToDamage);
}

Monster* PassiveTrap::CurrentMonster() const {
    return _currentMonster.Get();
}

void PassiveTrap::OnTriggerEnter(Collider& other) {
    if (other.GetObject().GetComponent<Monster>() == nullptr) {
        return;
    }
    if (VirtualCamera* camera = _upVirtualCamera.Get()) {
        camera->SetPriority(RaisedPriority);
    }
}

void PassiveTrap::OnTriggerStay(Collider& other) {
    Monster* monster = other.GetObject().GetComponent<Monster>();
    if (monster == nullptr) {
        return;
    }
    _currentMonster = monster;
    // Only ever set while inside: a player who starts raging in here keeps taking damage.
    const Player* player = monster->Player();
    if (player != nullptr && !player->IsRange()) {
        _isReadyToDamage = true;
    }
}

void PassiveTrap::Update() {
    Monster* monster = _currentMonster.Get();
    if (!_isReadyToDamage || monster == nullptr) {
        return;
    }
    _currentTime += GetWorld().GetTime().DeltaTime();
    if (_currentTime < _timeBetweenToDamage) {
        return;
    }
    // Starting again from zero drops the overshoot, so one frame gives at most one tick: with a
    // 0.2 s interval and 0.15 s frames, a hit lands on every second frame.
    _currentTime = 0.0f;
    // The dead player's start body lies in the zone: hurting it would kill the player anew.
    if (Player* player = monster->Player(); player != nullptr && !player->IsDie()) {
        player->TakeDamage(_damage);
    }
    // A missing or dead player skips only the damage above; the rage gain does not depend on it.
    if (Rage* rage = monster->Rage()) {
        rage->AddForce(_reward);
    }
}

void PassiveTrap::OnTriggerExit(Collider& other) {
    Monster* monster = other.GetObject().GetComponent<Monster>();
    if (monster == nullptr) {
        return;
    }
    if (VirtualCamera* camera = _upVirtualCamera.Get()) {
        camera->SetPriority(IdlePriority);
    }
    // The speed is read from the evolution at the moment of leaving, not from a value saved on
    // entry.
    PlayerMove* move = monster->PlayerMove();
    const Evolution* evolution = monster->Evolution();
    if (move != nullptr && evolution != nullptr) {
        move->SetSpeed(evolution->MoveSpeed());
    }
    // Clearing both stops Update until a later stay contact records a monster and finds its player
    // not raging.
    _currentMonster = nullptr;
    _isReadyToDamage = false;
}

}  // namespace mr
