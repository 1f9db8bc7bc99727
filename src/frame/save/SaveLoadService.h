#pragma once

#include <memory>

#include "frame/save/IProgressService.h"
#include "frame/save/ISaveLoadService.h"

namespace mr {

class IKeyValueStore;

// Saves and loads the progress service's record as JSON text under "GameData". Holds no state
// of its own. The store must outlive the service.
//
// A stored text that cannot be used whole is never silently lost: the original is kept under
// "GameData.unreadable" and one warning names what was wrong. A text that is not a JSON object
// loads as nothing (so the caller starts and saves a new game); an object with bad or missing
// members loads with those members at their new-game values.
class SaveLoadService final : public ISaveLoadService {
public:
    static constexpr const char* Key = "GameData";
    static constexpr const char* UnreadableKey = "GameData.unreadable";

    SaveLoadService(std::shared_ptr<IProgressService> progressService, IKeyValueStore& store);

    // Throws std::logic_error when the progress service holds no record.
    void Save() override;
    std::shared_ptr<GameData> Load() override;

private:
    std::shared_ptr<IProgressService> _progressService;
    IKeyValueStore& _store;
};

}  // namespace mr
