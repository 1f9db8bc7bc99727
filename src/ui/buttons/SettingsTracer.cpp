/*
 * Turns each state shown by the button on the same object into a trace event; the subscription
 * lives from enable to disable, and without a trace writer nothing is written.
 */
#include "ui/buttons/SettingsTracer.h"

#include <string>

#include "platform/core/World.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/trace/TraceWriter.h"
#include "ui/buttons/SettingsButton.h"

namespace mr {

MR_REGISTER_COMPONENT(SettingsTracer);

void SettingsTracer::Awake() {
    _button = &RequireComponent<SettingsButton>();
}

void SettingsTracer::OnEnable() {
    if (SettingsButton* button = _button.Get()) {
        _subscriptions += button->StateShown.Connect(this, &SettingsTracer::OnShown);
        // Set up before this tracer listened (the UI's set-up runs first in a level scene).
        if (button->IsInitialized()) {
            // The event of that set-up is already past, so the current state is reported by hand;
            // re-enabling the tracer reports it again.
            OnShown(button->CurrentState());
        }
    }
}

void SettingsTracer::OnDisable() {
    _subscriptions.Clear();
}

void SettingsTracer::OnShown(bool active) {
    SettingsButton* button = _button.Get();
    TraceWriter* trace = GetWorld().Find<TraceWriter>();
    if (button != nullptr && trace != nullptr) {
        trace->WriteEvent("setting", [&](TraceLine& line) {
            line.Add(std::string(button->SettingName()), active ? "on" : "off");
        });
    }
}

}  // namespace mr
