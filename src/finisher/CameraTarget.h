#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/events/Subscription.h"

namespace mr {

class MovementSystem;
class Player;
class VirtualCamera;

// The point the run cameras follow and look at: it starts `_offset` units ahead of the player
// along the player's facing and keeps the runner's pace along the same path segments with
// its own movement system, so the view glides on the track rather than on the steered body.
// It stands while the player cannot move; at the player's death its cameras let go of it, it
// stops for good, and the view stays where it is.
// Needs a MovementSystem on its own object (whose first road is where it starts).
class CameraTarget : public Component {
    MR_COMPONENT(CameraTarget)

public:
    // The runner, for a rig built in code; set before the target is first activated.
    void SetPlayer(Player* player) { _player = player; }
    const std::vector<ObjectRef<VirtualCamera>>& Cameras() const { return _cameras; }

    void Fields(FieldVisitor& v) override;

protected:
    // Collects the cameras (inactive ones too), places the target and points them at it.
    // Throws std::logic_error naming the object without a player or a MovementSystem.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnPlayerDead();

    float _offset = 10.0f;
    ObjectRef<Player> _player;
    std::vector<ObjectRef<VirtualCamera>> _cameras;
    ObjectRef<MovementSystem> _movementSystem;
    Subscription _deadSubscription;
    // Set at the player's death: the target never moves again, as its cameras (children of
    // it) would move with it.
    bool _playerDead = false;
};

}  // namespace mr
