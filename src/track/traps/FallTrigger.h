#pragma once

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace mr {

class Player;
class TransitionTrigger;

// A volume below the track's edge. The player falling into it is no longer carried onto the
// transition beyond and dies `_killDelay` seconds later.
class FallTrigger : public Component {
    MR_COMPONENT(FallTrigger)

public:
    void Fields(FieldVisitor& v) override;
    void Operations(OperationTable& table) override;

protected:
    void OnTriggerEnter(Collider& other) override;

private:
    void KillPlayer();

    float _killDelay = 0.5f;
    ObjectRef<TransitionTrigger> _transitionTrigger;
    ObjectRef<Player> _player;
};

}  // namespace mr
