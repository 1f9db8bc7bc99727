/*
 * Writes a trace event for each pulse that HapticsService announces, listening only between
 * OnEnable and OnDisable.
 */
#include "services/haptics/HapticTracer.h"

#include "platform/core/World.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/trace/TraceWriter.h"
#include "services/haptics/HapticsService.h"

namespace mr {

MR_REGISTER_COMPONENT(HapticTracer);

void HapticTracer::OnEnable() {
    _subscriptions +=
        GetWorld().Require<HapticsService>().Played.Connect(this, &HapticTracer::OnPlayed);
}

void HapticTracer::OnDisable() {
    _subscriptions.Clear();
}

void HapticTracer::OnPlayed(HapticType type) {
    if (TraceWriter* trace = GetWorld().Find<TraceWriter>()) {
        trace->WriteEvent("haptic", [&](TraceLine& line) {
            // The enum value is used directly as the table index, so the table must list the
            // presets in the enum's order.
            line.Add("type", EnumNames<HapticType>::Table[static_cast<size_t>(type)].second);
        });
    }
}

}  // namespace mr
