/*
 * Switches to the zone's camera when a monster enters and matches the speed of that camera's
 * spline follower to the player's evolution. OnTriggerEnter stores the monster and follower that
 * Update then reads each frame. Reset winds this down through a delayed StartReset, with
 * `_isReset` marking that a call is pending.
 */
#include "movement/input/ZoneMove.h"

#include <stdexcept>

#include "platform/camera/VirtualCamera.h"
#include "platform/core/SceneObject.h"
#include "platform/paths/SplineFollower.h"
#include "platform/physics/Collider.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "player/Player.h"
#include "player/monsters/Evolution.h"
#include "player/monsters/Monster.h"

namespace mr {

MR_REGISTER_COMPONENT(ZoneMove);

void ZoneMove::Fields(FieldVisitor& v) {
    v("_leftOffset", _leftOffset);
    v("_rightOffset", _rightOffset);
    v("_upOffset", _upOffset);
    v("_zoneCamera", _zoneCamera);
    v("_priority", _priority);
    v("_isDisable", _isDisable);
    v("_timeToReset", _timeToReset);
}

void ZoneMove::Operations(OperationTable& table) {
    // Reset schedules the call by this name, so the two strings must match.
    table.Add("StartReset", [this] { StartReset(); });
}

void ZoneMove::OnTriggerEnter(Collider& other) {
    Monster* monster = other.GetObject().GetComponent<Monster>();
    if (monster == nullptr) {
        return;
    }
    // Resolved before the monster is told, so a missing camera throws with nothing changed.
    VirtualCamera* camera = &Require(_zoneCamera, "_zoneCamera");
    monster->OnZoneMoveEnter(*this);
    if (auto* follower = camera->GetObject().GetComponent<SplineFollower>()) {
        _isFollow = true;
        _monster = monster;
        _splineFollower = follower;
        // Sets the pace at once instead of waiting for the next Update.
        follower->SetFollowSpeed(monster->RequiredEvolution().MoveSpeed());
    }
    camera->SetPriority(_priority);
}

void ZoneMove::Update() {
    if (!_isFollow) {
        return;
    }
    SplineFollower* follower = _splineFollower.Get();
    Monster* monster = _monster.Get();
    Player* player = monster != nullptr ? monster->Player() : nullptr;
    // While one of these is missing, the follower keeps its last speed.
    if (follower == nullptr || player == nullptr || player->CurrentEvolution() == nullptr) {
        return;
    }
    follower->SetFollowSpeed(player->CurrentEvolution()->MoveSpeed());
}

void ZoneMove::Reset() {
    if (_isReset) {
        return;
    }
    _isReset = true;
    Invoke("StartReset", _timeToReset);
}

void ZoneMove::StartReset() {
    if (_isDisable) {
        if (VirtualCamera* camera = _zoneCamera.Get()) {
            camera->SetPriority(0);
        }
        if (SplineFollower* follower = _splineFollower.Get()) {
            follower->SetFollowSpeed(0.0f);
        }
        // If this stayed set, the next Update would overwrite the zero speed.
        _isFollow = false;
    }
    _isReset = false;
}

}  // namespace mr
