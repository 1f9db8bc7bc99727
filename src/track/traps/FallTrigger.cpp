/*
 * Handles a fall in two steps: entry switches off the linked transition and schedules KillPlayer,
 * which runs after the delay. The name given to Invoke must match the one in Operations.
 */
#include "track/traps/FallTrigger.h"

#include "movement/segments/TransitionTrigger.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "player/Player.h"

namespace mr {

MR_REGISTER_COMPONENT(FallTrigger);

void FallTrigger::Fields(FieldVisitor& v) {
    v("_killDelay", _killDelay);
    v("_transitionTrigger", _transitionTrigger);
}

void FallTrigger::Operations(OperationTable& table) {
    table.Add("KillPlayer", [this] { KillPlayer(); });
}

void FallTrigger::OnTriggerEnter(Collider& other) {
    Player* player = other.GetObject().GetComponent<Player>();
    if (player == nullptr) {
        return;
    }
    // The transition is optional; without one the player still dies.
    if (TransitionTrigger* transition = _transitionTrigger.Get()) {
        transition->DeactivateTrigger();
    }
    // Stored for KillPlayer, which takes no arguments and looks the player up again, since it may
    // be gone by then.
    _player = player;
    Invoke("KillPlayer", _killDelay);
}

void FallTrigger::KillPlayer() {
    Player* player = _player.Get();
    // A player already dead (health gone, or a second fall volume) is not killed again.
    if (player != nullptr && !player->IsDie()) {
        player->Die();
    }
}

}  // namespace mr
