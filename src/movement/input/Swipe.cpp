/*
 * Starts the player's run, then deactivates the object that holds the control.
 */
#include "movement/input/Swipe.h"

#include <stdexcept>

#include "platform/core/SceneObject.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "player/Player.h"

namespace mr {

MR_REGISTER_COMPONENT(Swipe);

void Swipe::Fields(FieldVisitor& v) {
    v("_player", _player);
}

void Swipe::Action() {
    // Resolved first, so a missing player throws while the control is still active.
    Player* player = &Require(_player, "_player");
    player->StartMove();
    GetObject().SetActive(false);
}

}  // namespace mr
