#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/events/Event.h"
#include "platform/events/Subscription.h"
#include "platform/routines/Routine.h"

namespace mr {

class FinisherMultiplier;
class Player;
class Rigidbody;
class VirtualCamera;

// The end of the knock-back: from the boss's death on it listens to the multiplier walls;
// each passed wall (re)starts a wait of WinDelay seconds and then until the boss part that
// entered it is slower than MinVelocityMagnitude; then the wall's amount is granted as money
// and the win reported, once.
//
// A pushed boss that never enters a wall (no push, or it missed the line) would leave the
// level unfinished: after `_noWallTimeout` seconds without a passed wall the win is granted
// with nothing (amount 0), so every level can be finished.
class BossDefeatStage : public Component {
    MR_COMPONENT(BossDefeatStage)

public:
    static constexpr float WinDelay = 1.8f;
    static constexpr float MinVelocityMagnitude = 5.0f;

    // The win: the player's health at that moment and the granted amount.
    Event<int, int> Completed;
    // A wall was passed after the boss's death (amount of that wall).
    Event<int> WallPassed;

    void Enter(Player& player);
    void OnActivated(int amount, Rigidbody* body);
    bool Won() const { return _won; }

    void Fields(FieldVisitor& v) override;

protected:
    void Start() override;
    void OnDisable() override;

private:
    Routine WaitForWin(int amount, ObjectRef<Rigidbody> body);
    Routine WaitForAnyWall();
    void Win(int amount);

    ObjectRef<VirtualCamera> _followBossCamera;
    ObjectRef<SceneObject> _multipliersRoot;
    float _noWallTimeout = 6.0f;

    std::vector<ObjectRef<FinisherMultiplier>> _multipliers;
    RoutineHandle _waitForWin;
    RoutineHandle _noWallWait;
    ObjectRef<Player> _player;
    bool _won = false;
    bool _entered = false;
    SubscriptionSet _activations;
};

}  // namespace mr
