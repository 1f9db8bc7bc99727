/*
 * Carries out the switch between two screens for the header's EnterState overloads. ChangeState
 * exits the old screen, makes the new one active and announces it; the caller then runs Enter on
 * the screen it returns.
 */
#include "ui/statemachine/GameUIStateMachine.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace mr {

namespace {
// The readable name of a screen type ("VictoryMenuScreenState"), for error messages.
std::string ShortName(std::type_index type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    size_t colon = name.rfind("::");
    // Skips both colons of the last "::", so "mr::VictoryMenuScreenState" gives
    // "VictoryMenuScreenState".
    return colon == std::string::npos ? name : name.substr(colon + 2);
}
}  // namespace

UIScreenState& GameUIStateMachine::ChangeState(std::type_index stateType) {
    if (UIScreenState* active = _activeState.Get()) {
        active->Exit();
    }
    auto found = _states.find(stateType);
    UIScreenState* next = found == _states.end() ? nullptr : found->second.Get();
    if (next == nullptr) {
        throw std::out_of_range("GameUIStateMachine: the level's UI has no screen " +
                                ShortName(stateType));
    }
    // Set before the event, so that a listener asking for ActiveState() already gets the new
    // screen.
    _activeState = next;
    StateEntered.Raise(*next);
    return *next;
}

}  // namespace mr
