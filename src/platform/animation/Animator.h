#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/core/Component.h"
#include "platform/events/Event.h"
#include "platform/scene/TypeRegistry.h"

namespace mr {

// What the animator is playing.
struct AnimatorStateInfo {
    int NameId = 0;
    std::string Name;
    // Seconds played divided by the clip length: grows past 1 (the integer part counts the
    // passes of a looping clip; a finished clip holds its last pose).
    float NormalizedTime = 0.0f;
    float Length = 0.0f;
    bool Loop = false;
};

// Plays a state machine (`_controller`, a file under data/animators) on its scene object,
// advanced by the AnimationSystem once a frame after scheduled calls.
// - Parameters are set by id (`NameToId`) or name; an unknown parameter or a setter of the
//   wrong type is logged as an error and ignored, so one content slip does not stop the code
//   that sets several parameters.
// - The default state is entered at the first step after creation. Disabling the animator
//   or its object pauses it: state and parameters are kept, no exit hook runs.
// - A step advances the current state by frame time x speed, firing the state's animation
//   events in time order (each once per pass, however many passes a fast step covers; a
//   speed change made by an event applies to the rest of the step), then takes at most one
//   transition. Any-state transitions are tried before the state's own, each list in file
//   order; triggers named by the transition taken are consumed.
// - A transition is immediate (there are no poses to blend): it enters its destination at
//   time 0 and raises `StateEntered` for it before `StateExited` for the state left, so
//   listeners see the new state first, as they would at the start of a blend.
// - An animation event calls the named operation of every component on this object that has
//   one (ComponentNotices::Operation); an event nobody answers is logged.
class Animator : public Component {
    MR_COMPONENT(Animator)

public:
    static int NameToId(std::string_view name) { return AnimatorNameId(name); }

    void Fields(FieldVisitor& v) override;

    // Replaces the state machine: parameters take their defaults and the default state is
    // entered at the next step. Null stops the animator.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return _controller.get(); }

    float Speed() const { return _speed; }
    // 0 holds the current pose, 1 is normal, above 1 fast-forwards. Throws
    // std::invalid_argument for a negative or non-finite speed.
    void SetSpeed(float speed);

    void SetBool(int id, bool value);
    void SetBool(std::string_view name, bool value) { SetBool(NameToId(name), value); }
    bool GetBool(int id) const;
    bool GetBool(std::string_view name) const { return GetBool(NameToId(name)); }
    void SetFloat(int id, float value);
    void SetFloat(std::string_view name, float value) { SetFloat(NameToId(name), value); }
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(NameToId(name)); }
    void SetInteger(int id, int value);
    void SetInteger(std::string_view name, int value) { SetInteger(NameToId(name), value); }
    int GetInteger(int id) const;
    int GetInteger(std::string_view name) const { return GetInteger(NameToId(name)); }
    // A trigger stays set until a transition that names it is taken, or it is reset.
    void SetTrigger(int id);
    void SetTrigger(std::string_view name) { SetTrigger(NameToId(name)); }
    void ResetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(NameToId(name)); }
    bool HasParameter(int id) const;

    // The current state (the default state before the first step). Throws std::logic_error
    // without a controller.
    AnimatorStateInfo CurrentStateInfo() const;
    // Whether the state with this id carries the tag (false for an unknown state).
    bool StateHasTag(int stateId, std::string_view tag) const;

    // Hooks with the state's name id, raised during the animator's step.
    Event<int> StateEntered;
    Event<int> StateExited;

protected:
    void Awake() override;

private:
    friend class AnimationSystem;

    // One value per controller parameter, by index.
    struct Value {
        float Float = 0.0f;
        int Int = 0;
        bool Bool = false;
    };

    void Step(float deltaTime);
    // Plays the clip for `deltaTime` seconds of real time; false when an event stopped the
    // step (animator switched off, state or controller replaced).
    bool Advance(float deltaTime);
    void FireEvent(const std::string& operation, const std::string& stateName);
    // Takes the first eligible transition, if any.
    void TryTransitions(double previousNormalized);
    bool Eligible(const AnimatorTransition& t, double previousNormalized) const;
    bool Holds(const AnimatorCondition& c) const;
    void Take(const AnimatorTransition& t);
    void EnterState(int index);
    // The parameter's value slot, or null after logging why it cannot be used as `wanted`
    // (GetBool also reads triggers: `triggerAsBool`).
    Value* Slot(int id, AnimatorParameterType wanted, const char* operation,
                bool triggerAsBool = false);
    const Value* Slot(int id, AnimatorParameterType wanted, const char* operation,
                      bool triggerAsBool = false) const;
    const AnimatorStateDef& State() const {
        return _controller->States()[static_cast<size_t>(_state)];
    }

    std::shared_ptr<const AnimatorController> _controller;
    float _speed = 1.0f;

    std::vector<Value> _values;
    int _state = 0;
    bool _entered = false;
    double _time = 0.0;  // seconds into the current state (not wrapped)
    // The next animation event to fire: event index within the pass number `_eventPass`.
    size_t _eventIndex = 0;
    int64_t _eventPass = 0;
    // Bumped whenever the state or controller changes, so a step notices changes made by
    // the hooks and events it runs.
    uint64_t _generation = 0;
};

}  // namespace mr
