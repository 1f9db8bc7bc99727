#include "frame/boot/GameRunner.h"

#include <memory>

#include "frame/level/LevelLoader.h"
#include "frame/level/SceneLoader.h"
#include "frame/save/GameData.h"
#include "frame/save/ProgressService.h"
#include "frame/save/SaveLoadService.h"
#include "platform/core/World.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/sdk/AnalyticsSdks.h"

namespace mr {

MR_REGISTER_COMPONENT(GameRunner);

void GameRunner::Awake() {
    auto progressService = std::make_shared<ProgressService>();
    auto saveLoadService = std::make_shared<SaveLoadService>(progressService, GetWorld().Store());

    std::shared_ptr<GameData> game = saveLoadService->Load();
    if (!game) {
        game = GameData::CreateNewGameData();
    }
    progressService->SetGameData(game);
    // On every boot, also when the record was loaded unchanged.
    saveLoadService->Save();

    auto levelLoader =
        std::make_shared<LevelLoader>(std::make_shared<SceneLoader>(GetWorld()), progressService);
    // Takes effect at the end of the frame, after the app-open report.
    levelLoader->LoadSavedLevel();

    GetWorld().Require<AnalyticsSdks>().AppMetrics().ReportAppOpen("");
}

}  // namespace mr
