#pragma once

#include <memory>
#include <typeindex>

#include "platform/core/ObjectRef.h"
#include "ui/statemachine/GameUIStateMachine.h"

namespace mr {

// The screen a reference set in the scene names, or, when the scene left it unset (screens
// that come from separate templates cannot name each other), the level UI's screen of that
// type. Null when neither exists; the reference is filled in for next time.
template <class T>
T* ScreenOrUIScreen(ObjectRef<T>& reference, const std::shared_ptr<GameUIStateMachine>& machine) {
    if (T* screen = reference.Get()) {
        return screen;
    }
    if (machine == nullptr) {
        return nullptr;
    }
    auto found = machine->States().find(std::type_index(typeid(T)));
    if (found == machine->States().end()) {
        return nullptr;
    }
    T* screen = dynamic_cast<T*>(found->second.Get());
    reference = screen;
    return screen;
}

}  // namespace mr
