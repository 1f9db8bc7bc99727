#pragma once

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/events/Event.h"
#include "platform/routines/Routine.h"

namespace mr {

class BossFight;
class Player;
class PlayerMove;
class VirtualCamera;

// The trigger volume at the end of the track. The runner entering it is moved to the attack
// point in front of the boss; after the start delay a tap hint is shown, and the first press
// made while the hint is shown starts the boss fight. Runs once per level: after the move the
// runner's steering is off and it stands at the attack point.
class FightFinisherTrigger : public Component {
    MR_COMPONENT(FightFinisherTrigger)

public:
    // The runner entered (raised before the fight camera switches on).
    Event<> Triggered;
    // The hint was dismissed by a tap and the fight started.
    Event<> FightStarted;

    // Activates the fight camera's object.
    void EnableCamera();

    // The runner that entered; null before.
    Player* TriggeredPlayer() const;
    bool IsTriggered() const { return _triggered; }

    void Fields(FieldVisitor& v) override;

protected:
    void OnTriggerEnter(Collider& other) override;

private:
    Routine StartFinisher();

    ObjectRef<SceneObject> _attackPoint;
    ObjectRef<VirtualCamera> _camera;
    ObjectRef<BossFight> _bossFight;
    float _fightStartDelay = 0.5f;
    ObjectRef<SceneObject> _tutorialUI;

    ObjectRef<Player> _player;
    ObjectRef<PlayerMove> _playerMove;
    bool _triggered = false;
};

}  // namespace mr
