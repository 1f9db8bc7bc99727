#pragma once

#include "platform/core/WorldSystem.h"

namespace mr {

class World;

// What the analytics remember for one launch of the app (the world's life): whether this
// launch's game-start report has run, so it runs once per launch in the first level scene.
class AnalyticsSession final : public WorldSystem {
public:
    explicit AnalyticsSession(World&) {}

    // True the first time it is asked in a launch.
    bool BeginGameStart() {
        const bool first = !_gameStartReported;
        _gameStartReported = true;
        return first;
    }

private:
    bool _gameStartReported = false;
};

}  // namespace mr
