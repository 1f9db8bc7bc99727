#pragma once

#include <memory>

#include "frame/services/IService.h"

namespace mr {

class GameData;

// Holds the current saved-game record of a scene.
class IProgressService : public IService {
public:
    // The current record; null until one is put in.
    virtual std::shared_ptr<mr::GameData> GameData() const = 0;
    virtual void SetGameData(std::shared_ptr<mr::GameData> gameData) = 0;
};

}  // namespace mr
