#include "frame/save/SavedGameText.h"

#include <cmath>
#include <limits>

#include "frame/level/Level.h"
#include "frame/save/GameData.h"
#include "platform/serialization/FieldCodecs.h"
#include "platform/serialization/JsonFields.h"
#include "platform/serialization/JsonText.h"

namespace mr {
namespace {

using Problems = std::vector<std::string>;

// Resets an int member that lies outside [min, max] (a level number out of range would load
// a scene that is not a level, again at every start).
void CheckRange(int& value, int fresh, int min, int max, const std::string& path,
                Problems& problems) {
    if (value >= min && value <= max) {
        return;
    }
    problems.push_back(path + ": " + std::to_string(value) + " is outside " + std::to_string(min) +
                       ".." + std::to_string(max));
    value = fresh;
}

void CheckLevel(LevelData& level, Problems& problems) {
    const LevelData fresh;
    const int maxInt = std::numeric_limits<int>::max();
    CheckRange(level.LevelSerialNumber, fresh.LevelSerialNumber, 1, maxInt,
               "LevelData.LevelSerialNumber", problems);
    CheckRange(level.LevelNumber, fresh.LevelNumber, 1, Level::MaxLevelsNumber,
               "LevelData.LevelNumber", problems);
    CheckRange(level.EnvironmentStageNumber, fresh.EnvironmentStageNumber, 0,
               Level::EnvironmentStageCount - 1, "LevelData.EnvironmentStageNumber", problems);
    CheckRange(level.LevelsPlayedInEnvironment, fresh.LevelsPlayedInEnvironment, 0,
               Level::LevelsInEnvironmentStage - 1, "LevelData.LevelsPlayedInEnvironment",
               problems);
    CheckRange(level.NextEnvironmentStageNumber, fresh.NextEnvironmentStageNumber, 0,
               Level::EnvironmentStageCount - 1, "LevelData.NextEnvironmentStageNumber", problems);
}

// An upgrade must stay bound to the rule asset it was created with, bought 0 or more times,
// with a start value a float can hold.
void CheckUpgrade(Upgrade& upgrade, const Upgrade& fresh, const std::string& path,
                  Problems& problems) {
    if (upgrade.Rule() != fresh.Rule()) {
        std::string bound = upgrade.Rule() ? "\"" + upgrade.Rule()->ResourcePath() + "\"" : "none";
        problems.push_back(path + "._upgradeRule: bound to " + bound + ", not \"" +
                           fresh.Rule()->ResourcePath() + "\"");
        upgrade.SetRule(fresh.Rule());
    }
    // Level and start value have no setters: they are edited through the saved form.
    Json saved = SaveFields(upgrade);
    bool changed = false;
    if (upgrade.BoughtLevel() < 0) {
        problems.push_back(path + "._level: " + std::to_string(upgrade.BoughtLevel()) +
                           " is below 0");
        saved["_level"] = fresh.BoughtLevel();
        changed = true;
    }
    if (!std::isfinite(upgrade.StartValue())) {
        problems.push_back(path + "._startValue: out of the range of a float");
        saved["_startValue"] = FloatToJson(fresh.StartValue());
        changed = true;
    }
    if (changed) {
        LoadContext strict;
        LoadFields(upgrade, saved, strict);
    }
}

}  // namespace

std::string SavedGameText::Write(GameData& game) {
    return SaveFields(game).dump();
}

SavedGameText::ReadResult SavedGameText::Read(std::string_view text) {
    ReadResult result;
    Json json;
    try {
        json = ParseJsonText(text);
    } catch (const JsonTextError& e) {
        result.Failure = e.what();
        return result;
    }
    if (!json.is_object()) {
        result.Failure = std::string("expected a JSON object, got ") + json.type_name();
        return result;
    }
    const std::shared_ptr<GameData> fresh = GameData::CreateNewGameData();
    std::shared_ptr<GameData> game = GameData::CreateNewGameData();
    // Lenient: a member that is missing or cannot be read keeps the new-game value it has.
    LoadContext context;
    context.Lenient = true;
    LoadFields(*game, json, context);
    result.Replaced = std::move(context.Problems);
    CheckLevel(game->LevelData, result.Replaced);
    CheckUpgrade(game->Upgrades.HealthUpgrade, fresh->Upgrades.HealthUpgrade,
                 "Upgrades.HealthUpgrade", result.Replaced);
    CheckUpgrade(game->Upgrades.MoneyUpgrade, fresh->Upgrades.MoneyUpgrade, "Upgrades.MoneyUpgrade",
                 result.Replaced);
    result.Data = std::move(game);
    return result;
}

}  // namespace mr
