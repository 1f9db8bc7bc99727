/*
 * Writes a trace event for each screen change by listening to the state machine's StateEntered
 * from enabling to disabling.
 */
#include "ui/statemachine/UIStateTracer.h"

#include "frame/services/Services.h"
#include "platform/core/World.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/trace/TraceWriter.h"
#include "ui/statemachine/GameUIStateMachine.h"

namespace mr {

MR_REGISTER_COMPONENT(UIStateTracer);

void UIStateTracer::OnEnable() {
    // Without a machine at this moment nothing is connected, and the next try comes only with the
    // next enabling.
    if (std::shared_ptr<GameUIStateMachine> machine =
            Services::Container().Single<GameUIStateMachine>()) {
        _subscriptions += machine->StateEntered.Connect(this, &UIStateTracer::OnEntered);
    }
}

void UIStateTracer::OnDisable() {
    _subscriptions.Clear();
}

void UIStateTracer::OnEntered(UIScreenState& state) {
    if (TraceWriter* trace = GetWorld().Find<TraceWriter>()) {
        trace->WriteEvent("screen", [&](TraceLine& line) { line.Add("name", state.TypeName()); });
    }
}

}  // namespace mr
