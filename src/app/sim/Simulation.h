#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "app/sim/LevelRow.h"
#include "app/sim/Policy.h"

namespace mr {

class IKeyValueStore;

// One game played by the autoplayer: a headless world on `store` (a saved game or a new one)
// that boots, plays consecutive levels through the game's own screens and saves as a player's
// game would, until `levels` levels are played. Deterministic for a seed.
//
// A level ends when the game reports it won or lost, the player dies, the runner stands still
// at the end of a track without a fight (`end`), or after `MaxLevelSeconds` (`timeout`). The
// autoplayer then goes on through the screens; when no screen takes it on to another scene
// within `EndScreenSeconds`, the level object itself is told to go on (the next level after a
// win or a track's end, the same level again otherwise), as the screens' buttons would.
class Simulation {
public:
    static constexpr float FrameTime = 1.0f / 60.0f;
    static constexpr float MaxLevelSeconds = 240.0f;
    static constexpr float StandStillSeconds = 4.0f;
    static constexpr float EndScreenSeconds = 40.0f;

    Simulation(IKeyValueStore& store, uint64_t seed, Policy policy)
        : _store(store), _seed(seed), _policy(std::move(policy)) {}

    // The game's trace lines (see TraceWriter) go here when set.
    void SetTrace(std::function<void(const std::string&)> output) { _trace = std::move(output); }
    // Called after each level with its row (progress display).
    void OnLevel(std::function<void(const LevelRow&)> callback) { _onLevel = std::move(callback); }

    // Plays `levels` levels; the scene list and data folder must be set up. Throws what the
    // game's boot throws (a scene that cannot be built, a store that cannot be written).
    std::vector<LevelRow> Play(int levels);

private:
    IKeyValueStore& _store;
    uint64_t _seed;
    Policy _policy;
    std::function<void(const LevelRow&)> _onLevel;
    std::function<void(const std::string&)> _trace;
};

}  // namespace mr
