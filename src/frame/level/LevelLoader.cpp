/*
 * Turns the level number of the current saved game into a scene load request.
 */
#include "frame/level/LevelLoader.h"

#include <stdexcept>

#include "frame/save/GameData.h"

namespace mr {

LevelLoader::LevelLoader(std::shared_ptr<ISceneLoader> sceneLoader,
                         std::shared_ptr<IProgressService> progressService)
    : _sceneLoader(std::move(sceneLoader)), _progressService(std::move(progressService)) {
    if (!_sceneLoader || !_progressService) {
        throw std::invalid_argument("LevelLoader needs a scene loader and a progress service");
    }
}

void LevelLoader::LoadSavedLevel() {
    // Fetched on each call, so a level number advanced since construction is the one loaded.
    std::shared_ptr<GameData> game = _progressService->GameData();
    if (!game) {
        throw std::logic_error("no saved level to load: the progress service holds no record");
    }
    // The level number is the scene index without an offset: level 7 loads scene 7.
    _sceneLoader->LoadScene(game->LevelData.LevelNumber);
}

}  // namespace mr
