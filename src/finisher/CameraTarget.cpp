/*
 * Moves a point ahead of the runner for the child cameras to frame. Awake places it and hands it
 * to the cameras, OnEnable listens for the player's death, and Update copies the runner's speed
 * into this object's own movement system while the runner can move. OnPlayerDead sets a flag that
 * nothing here clears, which ends the updates.
 */
#include "finisher/CameraTarget.h"

#include <stdexcept>

#include "movement/MovementSystem.h"
#include "movement/input/PlayerMove.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "player/Player.h"

namespace mr {

MR_REGISTER_COMPONENT(CameraTarget);

void CameraTarget::Fields(FieldVisitor& v) {
    v("_offset", _offset);
    v("_player", _player);
}

void CameraTarget::Awake() {
    _movementSystem = &RequireComponent<MovementSystem>();
    Player* player = _player.Get();
    if (player == nullptr) {
        throw std::logic_error(ErrorText(" has no player"));
    }
    _cameras.clear();
    for (VirtualCamera* camera : GetObject().GetComponentsInChildren<VirtualCamera>(true)) {
        _cameras.emplace_back(camera);
    }
    // Ahead of the player wherever it stands; the movement system takes its distance and
    // lateral offset on the first road from here when it starts.
    const Transform& body = player->GetTransform();
    // With the default offset of 10, a player at z 20 facing +z puts the target at z 30.
    GetTransform().SetPosition(body.Position() + body.Forward() * _offset);
    for (const ObjectRef<VirtualCamera>& camera : _cameras) {
        camera->SetFollow(&GetObject());
        camera->SetLookAt(&GetObject());
    }
}

void CameraTarget::OnEnable() {
    if (Player* player = _player.Get()) {
        _deadSubscription = player->Dead.Connect(this, &CameraTarget::OnPlayerDead);
    }
}

void CameraTarget::OnDisable() {
    _deadSubscription.Reset();
}

void CameraTarget::Update() {
    Player* player = _player.Get();
    PlayerMove* move = player != nullptr ? player->PlayerMove() : nullptr;
    MovementSystem* movement = _movementSystem.Get();
    if (_playerDead || move == nullptr || movement == nullptr || !move->CanMove()) {
        return;
    }
    // The speed is copied before the step, so this frame's move already uses the runner's current
    // pace.
    movement->SetSpeed(move->CurrentSpeed());
    movement->MoveForward();
}

void CameraTarget::OnPlayerDead() {
    _playerDead = true;
    for (const ObjectRef<VirtualCamera>& camera : _cameras) {
        if (VirtualCamera* live = camera.Get()) {
            // Follow and look-at are separate links, so both are cleared; either one left would
            // keep the camera tied to the target.
            live->SetFollow(nullptr);
            live->SetLookAt(nullptr);
        }
    }
    if (MovementSystem* movement = _movementSystem.Get()) {
        movement->SetSpeed(0.0f);
    }
}

}  // namespace mr
