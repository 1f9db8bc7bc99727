/*
 * Keeps the current record in memory, sharing ownership with its callers, so changes made in place
 * are seen by all holders.
 */
#pragma once

#include "frame/save/IProgressService.h"

namespace mr {

class ProgressService final : public IProgressService {
public:
    std::shared_ptr<mr::GameData> GameData() const override { return _gameData; }
    void SetGameData(std::shared_ptr<mr::GameData> gameData) override {
        _gameData = std::move(gameData);
    }

private:
    std::shared_ptr<mr::GameData> _gameData;
};

}  // namespace mr
