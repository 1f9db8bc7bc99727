#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "frame/services/IService.h"
#include "platform/core/ObjectRef.h"
#include "platform/events/Event.h"
#include "ui/statemachine/IState.h"
#include "ui/statemachine/UIScreenState.h"

namespace mr {

// The screens of a level by their run-time type; exactly one is the active state once the
// first is entered. Entering a screen exits the active one first, also when it is the same
// screen. A call made from inside a screen's Enter (a screen that moves straight on) nests:
// it exits the screen whose Enter is still running.
//
// Lives as long as its level scene (owned by the bootstrapper); screens are held weakly.
class GameUIStateMachine : public IService {
public:
    using StateTable = std::map<std::type_index, ObjectRef<UIScreenState>>;

    explicit GameUIStateMachine(StateTable states) : _states(std::move(states)) {}

    const StateTable& States() const { return _states; }

    // Raised when a screen becomes the active state, before its Enter runs (so a screen that
    // moves straight on is reported before the one it moves on to).
    Event<UIScreenState&> StateEntered;
    // The active screen, or null before the first is entered.
    UIScreenState* ActiveState() const { return _activeState.Get(); }

    template <class T>
    void EnterState() {
        EnterState(std::type_index(typeid(T)));
    }
    void EnterState(UIScreenState& state) { EnterState(std::type_index(typeid(state))); }
    // Exits the active screen, then enters the one stored under `stateType`. A type that is
    // not in the table throws std::out_of_range naming it (the old screen has been exited).
    void EnterState(std::type_index stateType) {
        UIScreenState& state = ChangeState(stateType);
        state.Enter();
    }
    // As above, but calls the screen's Enter(parameter) when it takes one; the parameterless
    // Enter is not called.
    template <class T, class TParameter>
    void EnterState(TParameter parameter) {
        UIScreenState& state = ChangeState(std::type_index(typeid(T)));
        if (auto* withParameter = dynamic_cast<IParameterState<TParameter>*>(&state)) {
            withParameter->Enter(parameter);
        }
    }

private:
    UIScreenState& ChangeState(std::type_index stateType);

    StateTable _states;
    ObjectRef<UIScreenState> _activeState;
};

}  // namespace mr
