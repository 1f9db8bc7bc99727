#pragma once

#include <memory>
#include <string>

#include "platform/core/WorldSystem.h"
#include "platform/events/Event.h"

namespace mr {

class GameplayTrace;
class World;

// The things that happen in a run, raised by the game code where they happen and heard by
// whoever reports them (the run's trace, analytics), so gameplay code never writes reports
// itself. One per world (`world.Require<GameplayEvents>()`); the trace lines are always
// subscribed and cost nothing while no host traces.
class GameplayEvents final : public WorldSystem {
public:
    explicit GameplayEvents(World& world);
    ~GameplayEvents() override;

    // A wall on the track took a hit: its health after the hit.
    Event<int> WallHit;
    // A wall on the track went down.
    Event<> WallBroken;
    // A coin was collected: the balance after it.
    Event<int> CoinTaken;
    // The runner passed a gate: the kind of the monster the gate brings.
    Event<const std::string&> GatePassed;
    // A stickman was trampled: how many of its group are down, and the group's size.
    Event<int, int> StickmanTrampled;
    // The rage mode began, or ended (also when the meter is switched off while raging).
    Event<> RageStarted;
    Event<> RageEnded;

private:
    // Declared after the events it listens to, so it lets go of them first.
    std::unique_ptr<GameplayTrace> _trace;
};

}  // namespace mr
