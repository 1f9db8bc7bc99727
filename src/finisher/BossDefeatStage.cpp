/*
 * Turns the beaten boss's flight through the walls into one win. Start collects the walls, Enter
 * subscribes to them and starts the fallback timer, OnActivated replaces whichever wait is
 * running, and both waits end in Win, which pays the player and raises Completed. The _entered and
 * _won flags let each half happen once.
 */
#include "finisher/BossDefeatStage.h"

#include "finisher/FinisherMultiplier.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "player/Player.h"

namespace mr {

MR_REGISTER_COMPONENT(BossDefeatStage);

void BossDefeatStage::Fields(FieldVisitor& v) {
    v("_followBossCamera", _followBossCamera);
    v("_multipliersRoot", _multipliersRoot);
    v("_noWallTimeout", _noWallTimeout);
}

void BossDefeatStage::Start() {
    _multipliers.clear();
    if (SceneObject* root = _multipliersRoot.Get()) {
        for (FinisherMultiplier* multiplier : root->GetComponentsInChildren<FinisherMultiplier>()) {
            _multipliers.emplace_back(multiplier);
        }
    }
}

void BossDefeatStage::OnDisable() {
    _activations.Clear();
}

void BossDefeatStage::Enter(Player& player) {
    if (_entered) {
        return;
    }
    _entered = true;
    _player = &player;
    if (VirtualCamera* camera = _followBossCamera.Get()) {
        camera->GetObject().SetActive(true);
    }
    // Only the walls collected by Start are heard, so Start has to run before Enter.
    for (const ObjectRef<FinisherMultiplier>& ref : _multipliers) {
        if (FinisherMultiplier* multiplier = ref.Get()) {
            _activations += multiplier->Activated.Connect(this, &BossDefeatStage::OnActivated);
        }
    }
    _noWallWait = StartRoutine(WaitForAnyWall());
}

void BossDefeatStage::OnActivated(int amount, Rigidbody* body) {
    if (_won) {
        return;
    }
    // Both waits are dropped, so the last wall decides: after walls of 10 and 20 one second apart,
    // only 20 is granted.
    StopRoutine(_noWallWait);
    StopRoutine(_waitForWin);
    WallPassed.Raise(amount);
    _waitForWin = StartRoutine(WaitForWin(amount, ObjectRef<Rigidbody>(body)));
}

Routine BossDefeatStage::WaitForWin(int amount, ObjectRef<Rigidbody> body) {
    co_await WaitSeconds(WinDelay);
    // A body reference that has become null counts as at rest, so the wait cannot hang on it.
    co_await WaitWhile([body] {
        const Rigidbody* part = body.Get();
        return part != nullptr && glm::length(part->Velocity()) > MinVelocityMagnitude;
    });
    Win(amount);
}

Routine BossDefeatStage::WaitForAnyWall() {
    co_await WaitSeconds(_noWallTimeout);
    Win(0);
}

void BossDefeatStage::Win(int amount) {
    if (_won) {
        return;
    }
    // Set before the money and Completed, so a listener that leads back here cannot be granted a
    // second win.
    _won = true;
    Player* player = _player.Get();
    if (player == nullptr) {
        return;
    }
    if (IPlayerMoney* money = player->Money()) {
        money->Add(amount);
    }
    Completed.Raise(player->Health().CurrentValue(), amount);
}

}  // namespace mr
