#include "player/PlayerTracer.h"

#include <stdexcept>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/trace/TraceWriter.h"
#include "player/Player.h"
#include "player/monsters/Monster.h"

namespace mr {

MR_REGISTER_COMPONENT(PlayerTracer);

void PlayerTracer::Awake() {
    _player = GetComponent<Player>();
    if (!_player) {
        throw std::logic_error("PlayerTracer on \"" + GetObject().Path() +
                               "\" needs a Player on the same object");
    }
}

void PlayerTracer::OnEnable() {
    _subscriptions +=
        GetWorld().Require<TraceWriter>().AddKeys(this, [this](TraceLine& line) { Keys(line); });
}

void PlayerTracer::OnDisable() {
    _subscriptions.Clear();
}

void PlayerTracer::Keys(TraceLine& line) const {
    Player* player = _player.Get();
    if (player == nullptr) {
        return;
    }
    const Monster* monster = player->CurrentMonster();
    line.Add("health", player->Health().CurrentValue())
        .Add("monster", monster != nullptr ? monster->TypeName() : std::string_view("-"));
}

}  // namespace mr
