#pragma once

#include <memory>

#include "frame/services/IService.h"

namespace mr {

class GameData;

// Writes the current saved game to the persistent store and reads it back.
class ISaveLoadService : public IService {
public:
    // Stores the progress service's current record under "GameData", replacing the text.
    virtual void Save() = 0;
    // A new record read from the store, or null when nothing is stored (or what is stored is
    // not a saved game at all). It does not touch the progress service; the caller does.
    virtual std::shared_ptr<GameData> Load() = 0;
};

}  // namespace mr
