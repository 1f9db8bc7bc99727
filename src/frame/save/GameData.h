#pragma once

#include <memory>

#include "frame/save/AnalyticsData.h"
#include "frame/save/FinisherData.h"
#include "frame/save/LevelData.h"
#include "frame/save/SettingsData.h"
#include "frame/save/UpgradesData.h"
#include "platform/serialization/FieldVisitor.h"

namespace mr {

// The saved game: one record stored as JSON text under the store key "GameData". It is held
// by shared pointer and its sub-records are changed in place by the level, the UI and the
// player; the next save writes whatever they then hold. Hand a sub-record out with
// `ShareRecord`, so that its holder keeps the whole record alive.
class GameData {
public:
    static constexpr const char* HealthUpgradeRulePath = "PlayerUpgrades/PlayerHealthUpgradeRule";
    static constexpr const char* MoneyUpgradeRulePath = "PlayerUpgrades/PlayerMoneyUpgradeRule";

    mr::AnalyticsData AnalyticsData;
    mr::LevelData LevelData;
    SettingsData Settings;
    UpgradesData Upgrades;
    // Named as in the saved form, which existing saves use.
    FinisherData FiniserData;

    // The record of a new game; loads the two upgrade rule assets (throws ResourceError when
    // they cannot be read).
    static std::shared_ptr<GameData> CreateNewGameData();

    void Fields(FieldVisitor& v);
};

// A sub-record of `game` that shares the record's lifetime.
template <class Record>
std::shared_ptr<Record> ShareRecord(const std::shared_ptr<GameData>& game,
                                    Record GameData::*member) {
    return std::shared_ptr<Record>(game, &((*game).*member));
}

}  // namespace mr
