/*
 * Turns gameplay events into named trace lines. The constructor connects one handler to each event
 * and collects the connections in `_subscriptions`; the handlers share one small writer function.
 */
#include "frame/events/GameplayTrace.h"

#include <functional>
#include <string>

#include "frame/events/GameplayEvents.h"
#include "platform/core/World.h"
#include "platform/trace/TraceWriter.h"

namespace mr {

GameplayTrace::GameplayTrace(World& world, GameplayEvents& events) : _world(world) {
    // Each handler keeps its own copy of this lambda, so it outlives the constructor, but it also
    // holds `this` and must not be called after the trace is gone. Events without values leave
    // `fill` empty.
    auto write = [this](const char* name, const std::function<void(TraceLine&)>& fill = {}) {
        // Looked up anew on every event, so a writer added to the world later is still found.
        if (TraceWriter* trace = _world.Find<TraceWriter>()) {
            trace->WriteEvent(name, fill);
        }
    };
    _subscriptions += events.WallHit.Connect([write](int health) {
        write("wall_hit", [&](TraceLine& line) { line.Add("health", health); });
    });
    _subscriptions += events.WallBroken.Connect([write] { write("wall_broken"); });
    _subscriptions += events.CoinTaken.Connect(
        [write](int money) { write("coin", [&](TraceLine& line) { line.Add("money", money); }); });
    _subscriptions += events.GatePassed.Connect([write](const std::string& monster) {
        write("gate", [&](TraceLine& line) { line.Add("monster", monster); });
    });
    _subscriptions += events.StickmanTrampled.Connect([write](int dead, int total) {
        write("stickman", [&](TraceLine& line) {
            line.Add("dead", dead);
            line.Add("total", total);
        });
    });
    _subscriptions += events.RageStarted.Connect([write] { write("rage_on"); });
    _subscriptions += events.RageEnded.Connect([write] { write("rage_off"); });
}

}  // namespace mr
