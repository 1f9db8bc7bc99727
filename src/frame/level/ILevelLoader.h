#pragma once

#include "frame/services/IService.h"

namespace mr {

// Starts the scene of the saved level.
class ILevelLoader : public IService {
public:
    // Loads the scene whose number is the current record's LevelNumber.
    virtual void LoadSavedLevel() = 0;
};

}  // namespace mr
