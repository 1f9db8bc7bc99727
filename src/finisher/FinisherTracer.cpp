/*
 * Translates finisher events into trace events in two stages. From OnEnable on it listens to the
 * trigger and the defeat stage; when FightStarted is raised, OnFightStarted looks up the boss and
 * the player and adds the subscriptions that follow their health. Write is the shared outlet for
 * the simpler events, and without a TraceWriter in the world it does nothing.
 */
#include "finisher/FinisherTracer.h"

#include <stdexcept>

#include "finisher/Boss.h"
#include "finisher/BossDefeatStage.h"
#include "finisher/BossFight.h"
#include "finisher/FightFinisherTrigger.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/trace/TraceWriter.h"
#include "player/Player.h"

namespace mr {

MR_REGISTER_COMPONENT(FinisherTracer);

void FinisherTracer::Awake() {
    _fight = &RequireComponent<BossFight>();
    _defeat = &RequireComponent<BossDefeatStage>();
    _trigger = GetComponentInChildren<FightFinisherTrigger>();
    if (!_trigger) {
        throw std::logic_error(ErrorText(" finds no FightFinisherTrigger among its children"));
    }
}

void FinisherTracer::OnEnable() {
    if (FightFinisherTrigger* trigger = _trigger.Get()) {
        _subscriptions += trigger->Triggered.Connect(this, [this] { Write("finisher"); });
        _subscriptions += trigger->FightStarted.Connect(this, &FinisherTracer::OnFightStarted);
    }
    if (BossDefeatStage* defeat = _defeat.Get()) {
        _subscriptions += defeat->Completed.Connect(
            this, [this](int, int amount) { Write("boss_rest", "multiplier", amount); });
    }
}

void FinisherTracer::OnDisable() {
    _subscriptions.Clear();
    // OnEnable does not remake the fight's subscriptions; they return only with another
    // FightStarted.
    _fightSubscriptions.Clear();
}

void FinisherTracer::OnFightStarted() {
    BossFight* fight = _fight.Get();
    Boss* boss = fight != nullptr ? fight->CurrentBoss() : nullptr;
    FightFinisherTrigger* trigger = _trigger.Get();
    Player* player = trigger != nullptr ? trigger->TriggeredPlayer() : nullptr;
    TraceWriter* trace = GetWorld().Find<TraceWriter>();
    // Boss and player must already be set when FightStarted is raised; if either is missing,
    // fight_start and the subscriptions below are left out for this fight.
    if (boss == nullptr || boss->Health() == nullptr || player == nullptr || trace == nullptr) {
        return;
    }
    // Written before the health subscriptions are made, so it comes ahead of the hits they report.
    trace->WriteEvent("fight_start", [&](TraceLine& line) {
        line.Add("boss", boss->GetObject().Name())
            .Add("health", boss->Health()->CurrentValue())
            .Add("damage", fight->PlayerDamage());
    });
    // The sampling callback outlives this call, so it holds a reference it can test; once the boss
    // is gone the boss_health key is left out.
    ObjectRef<Boss> bossRef = boss;
    _fightSubscriptions += trace->AddKeys(this, [bossRef](TraceLine& line) {
        if (const Boss* b = bossRef.Get(); b != nullptr && b->Health() != nullptr) {
            line.Add("boss_health", b->Health()->CurrentValue());
        }
    });
    _fightSubscriptions += boss->Health()->ValueChanged().Connect(
        this, [this](int health) { Write("boss_hit", "health", health); });
    _fightSubscriptions += player->Health().ValueChanged().Connect(
        this, [this](int health) { Write("player_hit", "health", health); });
    _fightSubscriptions += boss->Died.Connect(this, [this] { Write("boss_defeated"); });
}

void FinisherTracer::Write(const char* event, const char* key, int value) const {
    TraceWriter* trace = GetWorld().Find<TraceWriter>();
    if (trace == nullptr) {
        return;
    }
    trace->WriteEvent(event, [&](TraceLine& line) {
        // Without a key the value is ignored and no field is added here.
        if (key != nullptr) {
            line.Add(key, value);
        }
    });
}

}  // namespace mr
