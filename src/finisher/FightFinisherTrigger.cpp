#include "finisher/FightFinisherTrigger.h"

#include <stdexcept>

#include "finisher/BossFight.h"
#include "movement/input/PlayerMove.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "player/Player.h"
#include "player/animation/AnimationHit.h"
#include "player/health/PlayerHealthDisplay.h"
#include "player/monsters/Monster.h"

namespace mr {

MR_REGISTER_COMPONENT(FightFinisherTrigger);

void FightFinisherTrigger::Fields(FieldVisitor& v) {
    v("_attackPoint", _attackPoint);
    v("_camera", _camera);
    v("_bossFight", _bossFight);
    v("_fightStartDelay", _fightStartDelay);
    v("_tutorialUI", _tutorialUI);
}

void FightFinisherTrigger::OnTriggerEnter(Collider& other) {
    SceneObject& body = other.GetObject();
    Player* player = body.GetComponent<Player>();
    PlayerMove* playerMove = body.GetComponent<PlayerMove>();
    // Only the runner itself; and once: the sequence runs once per level.
    if (player == nullptr || playerMove == nullptr || _triggered) {
        return;
    }
    // A finisher whose set-up failed (reported once when the scene was built) has no boss:
    // the runner runs on, and the level can still be lost and restarted.
    const BossFight* fight = _bossFight.Get();
    if (fight == nullptr || !fight->IsReady()) {
        return;
    }
    _triggered = true;
    _player = player;
    _playerMove = playerMove;
    Triggered.Raise();
    StartRoutine(StartFinisher());
    EnableCamera();
    // The fight camera looks from the side: the health display goes over the runner's head.
    if (auto* display = player->GetComponentInChildren<PlayerHealthDisplay>()) {
        display->PlaceForFight();
    }
}

Routine FightFinisherTrigger::StartFinisher() {
    if (PlayerMove* move = _playerMove.Get()) {
        SceneObject* point = _attackPoint.Get();
        move->MoveToCenter(point != nullptr ? point->GetTransform() : GetTransform());
    }
    co_await WaitSeconds(_fightStartDelay);

    if (SceneObject* hint = _tutorialUI.Get()) {
        hint->SetActive(true);
    }
    // The hint is shown from the routines' pass of this frame on, after this frame's input
    // was read: only a press in a later frame began while it was shown, and a finger held
    // since before never reads as pressed.
    do {
        co_await NextFrame();
    } while (!GetWorld().Require<Input>().PointerPressedThisFrame());

    if (SceneObject* hint = _tutorialUI.Get()) {
        hint->SetActive(false);
    }
    Player* player = _player.Get();
    if (player == nullptr || player->IsDie()) {
        co_return;
    }
    if (auto* display = player->GetComponentInChildren<PlayerHealthDisplay>()) {
        display->ResetMinValue();
    }
    Monster* monster = player->CurrentMonster();
    AnimationHit* hit = monster != nullptr ? monster->AnimationHit() : nullptr;
    BossFight* fight = _bossFight.Get();
    if (fight == nullptr || hit == nullptr) {
        throw std::logic_error(
            ErrorText(" cannot start the fight: ") +
            (fight == nullptr ? "no _bossFight" : "the player's monster has no AnimationHit"));
    }
    fight->StartFight(*player, *hit);
    FightStarted.Raise();
}

Player* FightFinisherTrigger::TriggeredPlayer() const {
    return _player.Get();
}

void FightFinisherTrigger::EnableCamera() {
    if (VirtualCamera* camera = _camera.Get()) {
        camera->GetObject().SetActive(true);
    }
}

}  // namespace mr
