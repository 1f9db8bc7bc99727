#pragma once

#include <memory>

#include "frame/save/FinisherData.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/events/Event.h"
#include "platform/events/Subscription.h"

namespace mr {

class BossDefeatStage;
class BossFight;
class FinisherMonsterSpawner;
class GameData;
class MultipliersLine;

// Sets the fight up for the level when the scene is built (multiplier line numbered from the
// saved first multiplier, the player's damage and the boss's health from the level's serial
// number, the boss spawned) and stores the amount of the wall where the beaten boss came to
// rest as the next level's first multiplier.
class FightFinisher : public Component {
    MR_COMPONENT(FightFinisher)

public:
    // Damage of one landed punch of the player on the level of serial number n: 5 n + 15.
    static int PlayerDamage(int levelSerialNumber);
    // Boss health on that level: three punches of the player, 15 n + 45.
    static int BossHealth(int levelSerialNumber);

    // The win: the player's health at that moment.
    Event<int> Completed;

    // Stores `money` as the saved game's first multiplier, then raises Completed(score).
    void OnCompleted(int score, int money);

    void Fields(FieldVisitor& v) override;

protected:
    // The level set-up. Runs after the level bootstrapper's (the bootstrapper runs first): reads
    // the saved game of the progress service and the level's record. Any failure (a missing
    // piece, a bad boss order, a boss whose monster the catalogue lacks, no boss place) throws
    // std::logic_error naming the object and the scene file, before a boss is spawned.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetUp();

    ObjectRef<FinisherMonsterSpawner> _finisherMonsterSpawner;
    ObjectRef<BossFight> _bossFight;
    ObjectRef<BossDefeatStage> _bossDefeatStage;
    ObjectRef<MultipliersLine> _multipliersLine;
    // The saved game whose FinisherData record this finisher writes; kept weakly (the level
    // bootstrapper owns it).
    std::weak_ptr<GameData> _gameData;
    Subscription _defeatCompleted;
};

}  // namespace mr
