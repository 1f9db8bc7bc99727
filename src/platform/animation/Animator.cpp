/*
 * Runs a state machine over a shared, read-only controller; the component itself holds the
 * parameter values, the current state and its clock. Step plays time forward through Advance,
 * which fires the state's events on the way, and then lets TryTransitions take at most one
 * transition. Event operations and state hooks may call back into the animator, so each state or
 * controller change raises `_generation`, and work in progress stops when it sees a new number.
 * `_values` runs parallel to the controller's parameter list.
 */
#include "platform/animation/Animator.h"

#include <cmath>
#include <stdexcept>

#include "platform/animation/AnimationSystem.h"
#include "platform/core/ComponentNotices.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/serialization/FieldCodecs.h"

namespace mr {
namespace {

const char* TypeText(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    return "?";
}

}  // namespace

MR_REGISTER_COMPONENT(Animator);

void Animator::Fields(FieldVisitor& v) {
    v("_controller", _controller);
    v("_speed", _speed);
}

void Animator::Awake() {
    // Runs the loaded speed through the setter's check, so a bad value throws before the animator
    // is registered.
    SetSpeed(_speed);
    // The argument is a copy of the pointer, so passing the field to its own setter is fine. The
    // call builds `_values` and selects the default state, which Step relies on.
    SetController(_controller);
    GetWorld().Require<AnimationSystem>().Add(*this);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    _values.clear();
    _state = 0;
    _entered = false;
    _time = 0.0;
    _eventIndex = 0;
    _eventPass = 0;
    // Raised even when the controller is cleared, so that an Advance in progress gives up its
    // reference into the old one.
    ++_generation;
    if (!_controller) {
        return;
    }
    for (const AnimatorParameterDef& p : _controller->Parameters()) {
        Value v;
        // All three forms are filled whatever the type: a default of 0.5 gives Float 0.5, Int 0
        // and Bool true.
        v.Float = p.Default;
        v.Int = static_cast<int>(p.Default);
        v.Bool = p.Default != 0.0f;
        _values.push_back(v);
    }
    _state = _controller->DefaultState();
}

void Animator::SetSpeed(float speed) {
    // Zero is allowed and freezes the clock; Advance divides by the speed only when it is above 0.
    if (!std::isfinite(speed) || speed < 0.0f) {
        throw std::invalid_argument("animator speed must be a number of at least 0, got " +
                                    std::to_string(speed));
    }
    _speed = speed;
}

// --- parameters ---

const Animator::Value* Animator::Slot(int id, AnimatorParameterType wanted, const char* operation,
                                      bool triggerAsBool) const {
    return const_cast<Animator*>(this)->Slot(id, wanted, operation, triggerAsBool);
}

// Maps a parameter id to its slot, or logs an error and returns null when there is no controller,
// no such id or a different type. `triggerAsBool` lets GetBool read a trigger, while SetBool on
// one is refused. The pointer leads into `_values`, so it must not be kept across SetController.
Animator::Value* Animator::Slot(int id, AnimatorParameterType wanted, const char* operation,
                                bool triggerAsBool) {
    if (!_controller) {
        Log::Error("{} (Animator): {} without a controller", GetObject().Path(), operation);
        return nullptr;
    }
    int index = _controller->ParameterIndex(id);
    if (index < 0) {
        Log::Error("{} (Animator): {}: animator \"{}\" has no parameter with id {}",
                   GetObject().Path(), operation, _controller->Name(), id);
        return nullptr;
    }
    const AnimatorParameterDef& p = _controller->Parameters()[static_cast<size_t>(index)];
    bool fits = p.Type == wanted || (triggerAsBool && p.Type == AnimatorParameterType::Trigger);
    if (!fits) {
        Log::Error("{} (Animator): {}: parameter \"{}\" of \"{}\" is a {}", GetObject().Path(),
                   operation, p.Name, _controller->Name(), TypeText(p.Type));
        return nullptr;
    }
    return &_values[static_cast<size_t>(index)];
}

void Animator::SetBool(int id, bool value) {
    if (Value* v = Slot(id, AnimatorParameterType::Bool, "SetBool")) {
        v->Bool = value;
    }
}
bool Animator::GetBool(int id) const {
    const Value* v = Slot(id, AnimatorParameterType::Bool, "GetBool", true);
    return v != nullptr && v->Bool;
}
void Animator::SetFloat(int id, float value) {
    if (Value* v = Slot(id, AnimatorParameterType::Float, "SetFloat")) {
        v->Float = value;
    }
}
float Animator::GetFloat(int id) const {
    const Value* v = Slot(id, AnimatorParameterType::Float, "GetFloat");
    return v != nullptr ? v->Float : 0.0f;
}
void Animator::SetInteger(int id, int value) {
    if (Value* v = Slot(id, AnimatorParameterType::Int, "SetInteger")) {
        v->Int = value;
    }
}
int Animator::GetInteger(int id) const {
    const Value* v = Slot(id, AnimatorParameterType::Int, "GetInteger");
    return v != nullptr ? v->Int : 0;
}
void Animator::SetTrigger(int id) {
    if (Value* v = Slot(id, AnimatorParameterType::Trigger, "SetTrigger")) {
        v->Bool = true;
    }
}
void Animator::ResetTrigger(int id) {
    if (Value* v = Slot(id, AnimatorParameterType::Trigger, "ResetTrigger")) {
        v->Bool = false;
    }
}
bool Animator::HasParameter(int id) const {
    return _controller && _controller->ParameterIndex(id) >= 0;
}

// --- state ---

AnimatorStateInfo Animator::CurrentStateInfo() const {
    if (!_controller) {
        throw std::logic_error(GetObject().Path() + " (Animator) has no controller");
    }
    const AnimatorStateDef& s = State();
    // Normalized time is not wrapped: 3 seconds into a 2 second state gives 1.5, looping or not.
    return AnimatorStateInfo{s.Id, s.Name, static_cast<float>(_time / s.Length), s.Length, s.Loop};
}

bool Animator::StateHasTag(int stateId, std::string_view tag) const {
    if (!_controller) {
        return false;
    }
    int index = _controller->StateIndex(stateId);
    return index >= 0 && _controller->States()[static_cast<size_t>(index)].HasTag(tag);
}

void Animator::EnterState(int index) {
    _state = index;
    // Time played beyond the exit point is dropped; the new state starts at 0.
    _time = 0.0;
    _eventIndex = 0;
    _eventPass = 0;
    ++_generation;
}

void Animator::Step(float deltaTime) {
    if (!_controller) {
        return;
    }
    uint64_t generation = _generation;
    if (!_entered) {
        // Set before raising: a handler that swaps the controller clears the flag again, and the
        // new default state is then announced on the next step.
        _entered = true;
        StateEntered.Raise(State().Id);
        if (generation != _generation || !IsActiveAndEnabled()) {
            return;
        }
    }
    // Taken before Advance moves the clock, since Eligible compares both ends of the step.
    double previousNormalized = _time / State().Length;
    if (!Advance(deltaTime)) {
        return;
    }
    TryTransitions(previousNormalized);
}

// Plays the step from event to event, so each fires with the clock at its own time. `_time` counts
// on over loop passes, and `_eventPass` places an event in the right one. With length 1, speed 2,
// time 0.9, a step of 0.1 and the next event at 0 of pass 1, the target is 1.1: the event fires at
// 1.0, using 0.05 of the step, and the other 0.05 leads to 1.1.
bool Animator::Advance(float deltaTime) {
    const uint64_t generation = _generation;
    const AnimatorStateDef& state = State();
    const double length = state.Length;
    double remaining = deltaTime;  // real seconds still to play
    while (remaining > 0.0 && _speed > 0.0f) {
        const double rate = _speed;
        const double target = _time + remaining * rate;
        bool pending = _eventIndex < state.Events.size();
        double at = pending
                        ? static_cast<double>(_eventPass) * length + state.Events[_eventIndex].Time
                        : 0.0;
        if (!pending || at > target) {
            _time = target;
            break;
        }
        // Counted in real seconds because an event may change `_speed`, which then applies to the
        // rest of this step.
        remaining -= (at - _time) / rate;
        _time = std::max(_time, at);
        // Copies: the operation may replace the controller that holds these strings.
        std::string operation = state.Events[_eventIndex].Operation;
        std::string stateName = state.Name;
        // The cursor moves before the event fires, since an operation that replaces the controller
        // resets it and a later increment would spoil that. Without looping it stays at the end,
        // so events fire once per entry.
        if (++_eventIndex == state.Events.size() && state.Loop) {
            _eventIndex = 0;
            ++_eventPass;
        }
        FireEvent(operation, stateName);
        // `state` may dangle after a controller change, so leave before it is used again. The
        // false result makes Step skip the transitions.
        if (generation != _generation || !IsActiveAndEnabled()) {
            return false;
        }
    }
    return true;
}

void Animator::FireEvent(const std::string& operation, const std::string& stateName) {
    // Handles, not pointers: an operation may add or remove components of this object.
    std::vector<ObjectRef<Component>> receivers;
    for (const auto& c : GetObject().Components()) {
        receivers.emplace_back(c.get());
    }
    bool answered = false;
    for (const ObjectRef<Component>& ref : receivers) {
        Component* c = ref.Get();
        // Every component with the operation gets the event, not just the first; those removed by
        // an earlier receiver are passed over.
        if (c != nullptr && !c->IsDestroyRequested() && c->HasOperation(operation)) {
            answered = true;
            ComponentNotices::Operation(*c, operation);
        }
    }
    if (!answered) {
        Log::Error("{} (Animator): animation event \"{}\" of state \"{}\" has no receiver",
                   GetObject().Path(), operation, stateName);
    }
}

void Animator::TryTransitions(double previousNormalized) {
    // Any-state transitions go before the state's own, and list order decides within each group.
    // The return after Take is needed: `t` may be gone by then.
    for (const AnimatorTransition& t : _controller->AnyStateTransitions()) {
        if (t.Destination == _state && !t.CanTransitionToSelf) {
            continue;
        }
        if (Eligible(t, previousNormalized)) {
            Take(t);
            return;
        }
    }
    for (const AnimatorTransition& t : State().Transitions) {
        if (Eligible(t, previousNormalized)) {
            Take(t);
            return;
        }
    }
}

bool Animator::Eligible(const AnimatorTransition& t, double previousNormalized) const {
    if (t.HasExitTime) {
        const double now = _time / State().Length;
        const double e = t.ExitTime;
        // With exit time 0.75, a step from 0.7 to 1.1 ends at 0.1 of the next pass, outside the
        // rest of the pass, but floor(0.35) = 0 exceeds floor(-0.05) = -1, so the crossing counts.
        // Exit times of 1 or more use the plain test below: 2.0 waits for two full passes.
        if (State().Loop && e < 1.0) {
            // At that point of every pass: inside the rest of this pass, or crossed in this step.
            bool inRestOfPass = now - std::floor(now) >= e;
            bool crossed = std::floor(now - e) > std::floor(previousNormalized - e);
            if (!inRestOfPass && !crossed) {
                return false;
            }
        } else if (now < e) {
            return false;
        }
    }
    // All conditions must hold; an empty list passes.
    for (const AnimatorCondition& c : t.Conditions) {
        if (!Holds(c)) {
            return false;
        }
    }
    return true;
}

bool Animator::Holds(const AnimatorCondition& c) const {
    const Value& v = _values[static_cast<size_t>(c.Parameter)];
    bool isInt = _controller->Parameters()[static_cast<size_t>(c.Parameter)].Type ==
                 AnimatorParameterType::Int;
    double number = isInt ? static_cast<double>(v.Int) : static_cast<double>(v.Float);
    switch (c.Mode) {
        case AnimatorConditionMode::If:
            return v.Bool;
        case AnimatorConditionMode::IfNot:
            return !v.Bool;
        case AnimatorConditionMode::Greater:
            return number > c.Threshold;
        case AnimatorConditionMode::Less:
            return number < c.Threshold;
        case AnimatorConditionMode::Equals:
            // The threshold is truncated to an integer, so 2.7 tests for 2.
            return v.Int == static_cast<int>(c.Threshold);
        case AnimatorConditionMode::NotEquals:
            return v.Int != static_cast<int>(c.Threshold);
    }
    return false;
}

void Animator::Take(const AnimatorTransition& t) {
    // Taking the transition consumes the triggers it tested, so one SetTrigger does not fire it
    // again; other triggers stay set.
    for (const AnimatorCondition& c : t.Conditions) {
        if (_controller->Parameters()[static_cast<size_t>(c.Parameter)].Type ==
            AnimatorParameterType::Trigger) {
            _values[static_cast<size_t>(c.Parameter)].Bool = false;
        }
    }
    // Both ids are copied into locals, so a StateEntered handler that swaps the controller cannot
    // alter what StateExited reports. Both events follow EnterState, the entered one first.
    const int left = State().Id;
    // `t` lives in the controller, which a hook may replace: copy what is needed first.
    const int destination = t.Destination;
    EnterState(destination);
    const int entered = State().Id;
    StateEntered.Raise(entered);
    StateExited.Raise(left);
}

}  // namespace mr
