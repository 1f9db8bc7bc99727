/*
 * Prepares the level's boss fight and records its result. Awake runs SetUp, which first checks the
 * linked pieces, the level record, the saved game and the chosen boss, and only then numbers the
 * walls, gives the fight its damage and spawns the boss. While enabled, the component listens to
 * the defeat stage, whose Completed leads through OnCompleted to the saved game and on to this
 * component's own Completed.
 */
#include "finisher/FightFinisher.h"

#include <stdexcept>

#include "finisher/Boss.h"
#include "finisher/BossData.h"
#include "finisher/BossDefeatStage.h"
#include "finisher/BossFight.h"
#include "finisher/FinisherMonsterSpawner.h"
#include "finisher/MultipliersLine.h"
#include "frame/level/Level.h"
#include "frame/save/GameData.h"
#include "frame/save/IProgressService.h"
#include "frame/services/Services.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "player/catalogue/MonstersDataBase.h"
#include "track/enemies/StickmansCounter.h"

namespace mr {

MR_REGISTER_COMPONENT(FightFinisher);

int FightFinisher::PlayerDamage(int levelSerialNumber) {
    // Level 1 gives 5 x 1 + 15 = 20, level 4 gives 5 x 4 + 15 = 35.
    return BossFight::DamagePerLevel * levelSerialNumber + BossFight::MinPlayerDamage;
}

int FightFinisher::BossHealth(int levelSerialNumber) {
    // Derived from PlayerDamage, so a change to the damage formula keeps the number of punches
    // needed.
    return BossFight::PlayerHitsToKill * PlayerDamage(levelSerialNumber);
}

void FightFinisher::Fields(FieldVisitor& v) {
    v("_finisherMonsterSpawner", _finisherMonsterSpawner);
    v("_bossFight", _bossFight);
    v("_bossDefeatStage", _bossDefeatStage);
    v("_multipliersLine", _multipliersLine);
}

void FightFinisher::Awake() {
    // Names the scene file too: the finisher is one template placed in many level scenes.
    try {
        SetUp();
    } catch (const std::exception& e) {
        // A std::exception of whatever kind leaves as std::logic_error, with its own text kept at
        // the end.
        throw std::logic_error(ErrorText(" in scene \"") + GetWorld().ActiveSceneFile() +
                               "\": " + e.what());
    }
}

void FightFinisher::SetUp() {
    FinisherMonsterSpawner* spawner = _finisherMonsterSpawner.Get();
    BossFight* fight = _bossFight.Get();
    MultipliersLine* line = _multipliersLine.Get();
    if (spawner == nullptr) {
        throw std::logic_error("no _finisherMonsterSpawner (no boss place)");
    }
    if (fight == nullptr) {
        throw std::logic_error("no _bossFight");
    }
    if (!_bossDefeatStage) {
        throw std::logic_error("no _bossDefeatStage");
    }
    if (line == nullptr) {
        throw std::logic_error("no _multipliersLine (no line of multiplier walls)");
    }
    const Level* level = GetWorld().FindFirstActive<Level>();
    std::shared_ptr<const LevelData> levelData = level != nullptr ? level->LevelData() : nullptr;
    if (!levelData) {
        throw std::logic_error("no initialised Level in the scene");
    }
    std::shared_ptr<IProgressService> progress = Services::Container().Single<IProgressService>();
    std::shared_ptr<GameData> gameData = progress ? progress->GameData() : nullptr;
    if (!gameData) {
        throw std::logic_error("no saved game (no progress service)");
    }
    // OnCompleted has to lock this reference, and skips the store when the saved game is gone.
    _gameData = gameData;

    const int n = levelData->LevelSerialNumber;
    // The boss's monster must be in the catalogue (the unlock offers it after the win): a
    // wrong ID is refused here, at the level's load, before any boss is spawned.
    const BossData& boss = spawner->ChooseBossData(n);
    try {
        // Called only for its throw: the entry is not kept, so the loaded catalogue need not
        // outlive this statement.
        boss.MonsterData(*MonstersDataBase::Load());
    } catch (const std::invalid_argument& e) {
        throw std::invalid_argument("the boss names a monster the catalogue does not have (" +
                                    std::string(e.what()) + ")");
    }
    line->Initialize(gameData->FiniserData);
    // Damage and boss health must come from the same n: on level 4 that is 35 against 105, three
    // punches. The counter may be null here.
    fight->Initialize(GetWorld().FindFirstActive<StickmansCounter>(), PlayerDamage(n));
    spawner->Spawn(*levelData, BossHealth(n));
}

void FightFinisher::OnEnable() {
    if (BossDefeatStage* stage = _bossDefeatStage.Get()) {
        _defeatCompleted = stage->Completed.Connect(this, &FightFinisher::OnCompleted);
    }
}

void FightFinisher::OnDisable() {
    _defeatCompleted.Reset();
}

// The stage raises health first and amount second, so score is the player's remaining health and
// money is the granted wall's amount.
void FightFinisher::OnCompleted(int score, int money) {
    // Saved with the game's next save; the next level's line counts on from it.
    if (std::shared_ptr<GameData> gameData = _gameData.lock()) {
        gameData->FiniserData.FirstMultiplierValue = money;
    }
    // Raised after the store, so listeners acting on the win find the new multiplier already in
    // the saved game.
    Completed.Raise(score);
}

}  // namespace mr
