/*
 * Adds the player's figures to trace lines and writes an event when its body changes or it dies.
 * Enabling stores the current body, then registers the key callback and the two player events in
 * one subscription set, which disabling clears. The key callback reads the player afresh for each
 * line, while the body-change handler compares the player with the stored body.
 */
#include "player/PlayerTracer.h"

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/trace/TraceWriter.h"
#include "player/Player.h"
#include "player/monsters/Monster.h"

namespace mr {

MR_REGISTER_COMPONENT(PlayerTracer);

void PlayerTracer::Awake() {
    _player = &RequireComponent<Player>();
}

void PlayerTracer::OnEnable() {
    Player* player = _player.Get();
    if (player == nullptr) {
        return;
    }
    // Stored before listening, so the body already active on enabling is the baseline and is not
    // reported as a change.
    _tracedMonster = player->CurrentMonster();
    _subscriptions +=
        GetWorld().Require<TraceWriter>().AddKeys(this, [this](TraceLine& line) { Keys(line); });
    _subscriptions += player->Evolved.Connect(this, &PlayerTracer::OnEvolved);
    _subscriptions += player->Dead.Connect(this, &PlayerTracer::OnDead);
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
    const IPlayerMoney* money = player->Money();
    // Health needs no null check, because reading it makes a plain one if none is installed; money
    // and the monster can be null and get "-".
    line.Add("health", player->Health().CurrentValue())
        .Add("monster", monster != nullptr ? monster->DisplayName() : std::string("-"));
    if (money != nullptr) {
        line.Add("money", money->Value());
    } else {
        line.Add("money", "-");
    }
    if (monster != nullptr) {
        line.Add("body_y", monster->GetTransform().Position().y);
    } else {
        line.Add("body_y", "-");
    }
}

void PlayerTracer::OnEvolved(Vec3) {
    const Player* player = _player.Get();
    Monster* monster = player != nullptr ? player->CurrentMonster() : nullptr;
    if (monster == nullptr || monster == _tracedMonster.Get()) {
        return;
    }
    // Remembered before the writer is looked up, so a change that finds no writer is dropped, not
    // reported later.
    _tracedMonster = monster;
    if (TraceWriter* trace = GetWorld().Find<TraceWriter>()) {
        trace->WriteEvent("monster_changed",
                          [&](TraceLine& line) { line.Add("monster", monster->DisplayName()); });
    }
}

void PlayerTracer::OnDead() {
    // Raised before the player marks itself dead: a raise on a dead player is a repeat.
    const Player* player = _player.Get();
    TraceWriter* trace = GetWorld().Find<TraceWriter>();
    if (trace != nullptr && player != nullptr && !player->IsDie()) {
        trace->WriteEvent("death");
    }
}

}  // namespace mr
