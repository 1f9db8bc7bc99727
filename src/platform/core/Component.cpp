/*
 * Gives components access to their object and world, their on/off state, and short ways to the
 * world's routines and scheduler. Operations are looked up by name in a table that the component
 * fills afresh through Operations for each lookup.
 */
#include "platform/core/Component.h"

#include <stdexcept>
#include <string>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace mr {

// The result points into the table, so it must not be used after the table is gone. Of entries
// with equal names the first is found.
const std::function<void()>* OperationTable::Find(std::string_view name) const {
    for (const auto& [n, call] : _entries) {
        if (n == name) {
            return &call;
        }
    }
    return nullptr;
}

Component::~Component() = default;

Transform& Component::GetTransform() const {
    return _object->GetTransform();
}

World& Component::GetWorld() const {
    return _object->GetWorld();
}

std::string Component::ErrorText(std::string_view problem) const {
    return std::string(TypeName())
        .append(" on \"")
        .append(GetObject().Path())
        .append("\"")
        .append(problem);
}

const std::string& Component::Name() const {
    return _object->Name();
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && _awakened && !_destroyed && _object->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) {
        return;
    }
    // The flag changes before any notice goes out, so IsActiveAndEnabled already gives the new
    // answer while the notice runs.
    _enabled = enabled;
    World& world = GetWorld();
    // Before awakening, after destruction or on an inactive object only the flag is stored and no
    // notice is sent.
    if (!_awakened || _destroyed || !_object->ActiveInHierarchy()) {
        return;
    }
    if (enabled) {
        world.EnableNotice(*this);
    } else {
        world.DisableNotice(*this);
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Deactivation and destruction are what end routines, so none may begin after them.
    if (_destroyed || !_object->ActiveInHierarchy()) {
        throw std::logic_error("cannot start a routine on " + _object->Path() + " (" +
                               std::string(TypeName()) + "): the object is " +
                               (_destroyed ? "destroyed" : "inactive"));
    }
    return GetWorld().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) {
    GetWorld().Routines().Stop(handle);
}

void Component::StopAllRoutines() {
    GetWorld().Routines().StopAll(*this);
}

// The name is resolved now, so an unknown one throws here and not when the delay is over.
void Component::Invoke(std::string_view operation, float delay) {
    OperationTable table;
    Operations(table);
    const std::function<void()>* call = table.Find(operation);
    if (call == nullptr) {
        throw std::invalid_argument(std::string(TypeName()) + " has no operation \"" +
                                    std::string(operation) + "\"");
    }
    // The name is passed as a string of its own because the text behind the view may not last as
    // long as the delay.
    GetWorld().GetScheduler().Schedule(*this, std::string(operation), *call, delay);
}

void Component::CancelInvoke(std::string_view operation) {
    GetWorld().GetScheduler().Cancel(*this, operation);
}

void Component::CancelInvoke() {
    GetWorld().GetScheduler().CancelAll(*this);
}

bool Component::IsInvoking(std::string_view operation) const {
    return GetWorld().GetScheduler().IsScheduled(*this, operation);
}

// Runs the operation at once, inside this call, without the scheduler and without checking that
// the component is active. An unknown name throws.
void Component::CallOperation(std::string_view operation) {
    OperationTable table;
    Operations(table);
    const std::function<void()>* call = table.Find(operation);
    if (call == nullptr) {
        throw std::invalid_argument(std::string(TypeName()) + " has no operation \"" +
                                    std::string(operation) + "\"");
    }
    (*call)();
}

// Fills a table just to search it; no operation is run.
bool Component::HasOperation(std::string_view operation) {
    OperationTable table;
    Operations(table);
    return table.Find(operation) != nullptr;
}

}  // namespace mr
