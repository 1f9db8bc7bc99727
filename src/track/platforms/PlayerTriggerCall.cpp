/*
 * Turns a trigger entry into a call by name: the collider's own object is asked for a Player, and
 * the configured operation runs on that player.
 */
#include "track/platforms/PlayerTriggerCall.h"

#include <stdexcept>

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "player/Player.h"

namespace mr {

MR_REGISTER_COMPONENT(PlayerTriggerCall);

void PlayerTriggerCall::Fields(FieldVisitor& v) {
    v("_operation", _operation);
}

void PlayerTriggerCall::Awake() {
    // Checked here so that a missing name shows up before a body reaches the volume.
    if (_operation.empty()) {
        throw std::invalid_argument(ErrorText(" has no _operation to call"));
    }
}

void PlayerTriggerCall::OnTriggerEnter(Collider& other) {
    if (Player* player = other.GetObject().GetComponent<Player>()) {
        player->CallOperation(_operation);
    }
}

}  // namespace mr
