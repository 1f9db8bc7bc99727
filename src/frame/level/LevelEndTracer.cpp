/*
 * Forwards the level end handler's two events to the trace writer while enabled. Awake finds the
 * handler, and OnEnable connects to it.
 */
#include "frame/level/LevelEndTracer.h"

#include "frame/level/LevelEndHandler.h"
#include "platform/core/World.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/trace/TraceWriter.h"

namespace mr {

MR_REGISTER_COMPONENT(LevelEndTracer);

void LevelEndTracer::Awake() {
    _handler = &RequireComponent<LevelEndHandler>();
}

void LevelEndTracer::OnEnable() {
    if (LevelEndHandler* handler = _handler.Get()) {
        _subscriptions += handler->Lost.Connect(this, &LevelEndTracer::OnLost);
        _subscriptions += handler->Won.Connect(this, &LevelEndTracer::OnWon);
    }
}

void LevelEndTracer::OnDisable() {
    // Without this, enabling again would add a second pair of subscriptions and write each line
    // twice.
    _subscriptions.Clear();
}

void LevelEndTracer::OnLost(Player&) {
    // The writer is looked up per event; a world without one writes nothing.
    if (TraceWriter* trace = GetWorld().Find<TraceWriter>()) {
        trace->WriteEvent("level_lost");
    }
}

void LevelEndTracer::OnWon(int score) {
    if (TraceWriter* trace = GetWorld().Find<TraceWriter>()) {
        trace->WriteEvent("level_won", [&](TraceLine& line) { line.Add("score", score); });
    }
}

}  // namespace mr
