#pragma once

#include <memory>

#include "frame/level/ILevelLoader.h"
#include "frame/level/ISceneLoader.h"
#include "frame/save/IProgressService.h"

namespace mr {

class LevelLoader final : public ILevelLoader {
public:
    LevelLoader(std::shared_ptr<ISceneLoader> sceneLoader,
                std::shared_ptr<IProgressService> progressService);

    // Throws std::logic_error when the progress service holds no record.
    void LoadSavedLevel() override;

private:
    std::shared_ptr<ISceneLoader> _sceneLoader;
    std::shared_ptr<IProgressService> _progressService;
};

}  // namespace mr
