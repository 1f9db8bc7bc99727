#include "frame/save/GameData.h"

#include "platform/resources/Resources.h"
#include "platform/serialization/FieldCodecs.h"

namespace mr {

std::shared_ptr<GameData> GameData::CreateNewGameData() {
    auto healthRule = Resources::Load<UpgradeRule>(HealthUpgradeRulePath);
    auto moneyRule = Resources::Load<UpgradeRule>(MoneyUpgradeRulePath);
    // The other sub-records' defaults are the new-game values: empty analytics, multiplier 0,
    // sound and vibration on, level 1 of stage 0.
    auto game = std::make_shared<GameData>();
    game->Upgrades.MoneyUpgrade = Upgrade(moneyRule, 1.0f);
    game->Upgrades.HealthUpgrade = Upgrade(healthRule, 0.0f);
    return game;
}

void GameData::Fields(FieldVisitor& v) {
    v("AnalyticsData", AnalyticsData);
    v("LevelData", LevelData);
    v("Settings", Settings);
    v("Upgrades", Upgrades);
    v("FiniserData", FiniserData);
}

}  // namespace mr
