#pragma once

namespace mr {

// A state of a state machine.
class IState {
public:
    virtual ~IState() = default;
    virtual void Enter() = 0;
    virtual void Exit() = 0;
};

// A state that is a screen.
class IUIState : public IState {};

// A screen entered with a value. Entering it with a value calls only this `Enter`, never the
// parameterless one.
template <class TParameter>
class IParameterState : public virtual IUIState {
public:
    virtual void Enter(TParameter parameter) = 0;
    using IUIState::Enter;
};

}  // namespace mr
