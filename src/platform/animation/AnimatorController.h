#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/serialization/FieldVisitor.h"

namespace mr {

class SaveContext;
class LoadContext;

// The id of a state or parameter name: a stable 32-bit hash (FNV-1a), the same in every run,
// so ids can be computed once and shared. A state and a parameter of the same name share
// their id.
int AnimatorNameId(std::string_view name);

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEquals };

struct AnimatorParameterDef {
    std::string Name;
    int Id = 0;
    AnimatorParameterType Type = AnimatorParameterType::Bool;
    // The start value: 0/1 for bools, the number for ints and floats.
    float Default = 0.0f;
};

struct AnimatorCondition {
    int Parameter = 0;  // index into the controller's parameters
    AnimatorConditionMode Mode = AnimatorConditionMode::If;
    float Threshold = 0.0f;
};

struct AnimatorTransition {
    int Destination = 0;  // index into the controller's states
    std::vector<AnimatorCondition> Conditions;
    bool HasExitTime = false;
    float ExitTime = 0.0f;             // normalized time of the state being left
    bool CanTransitionToSelf = false;  // transitions from any state only
};

struct AnimationEventDef {
    float Time = 0.0f;  // seconds into the clip
    std::string Operation;
};

struct AnimatorStateDef {
    std::string Name;
    int Id = 0;
    float Length = 1.0f;  // clip length in seconds
    bool Loop = false;
    std::vector<std::string> Tags;
    std::vector<AnimationEventDef> Events;  // sorted by time
    std::vector<AnimatorTransition> Transitions;

    bool HasTag(std::string_view tag) const;
};

// The state machine an Animator plays, read from `data/animators/<name>.json`:
//
//   {
//     "parameters": [
//       {"name": "Run", "type": "bool"},            bool, trigger, float or int;
//       {"name": "Hit", "type": "trigger"},         "default" gives the start value
//       {"name": "Blend", "type": "float", "default": 0.5}
//     ],
//     "defaultState": "Idle",                       optional: the first state otherwise
//     "states": [
//       {"name": "Attack", "length": 0.8, "loop": false,    length in seconds (> 0)
//        "tags": ["Reported"],                              free labels for listeners
//        "events": [{"time": 0.4, "operation": "Hit"}],     0 <= time <= length
//        "transitions": [
//          {"to": "Idle", "exitTime": 1.0},
//          {"to": "Run", "conditions": [{"parameter": "Run", "mode": "if"}]}
//        ]}
//     ],
//     "anyState": [                                 transitions from whatever state plays
//       {"to": "Die", "conditions": [{"parameter": "Die"}], "canTransitionToSelf": false}
//     ]
//   }
//
// Conditions: "if" (bool or trigger is set; the default mode), "ifNot" (bool is clear),
// "greater" / "less" (float or int against "threshold"), "equals" / "notEquals" (int against
// "threshold"). A transition takes place when all its conditions hold and, with "exitTime",
// once the state has played that far (normalized: 1 = one pass of the clip; below 1 in a
// looping state, at that point of every pass). A transition needs conditions or an exit time.
// Unknown members, unknown names and mismatched modes are refused with the file and the
// member's path.
class AnimatorController {
public:
    // Loaded once per file and shared. Throws ResourceError naming the file and member.
    static std::shared_ptr<const AnimatorController> Load(const std::string& name);
    // Forgets every loaded controller (benchmarks that measure a run from a fresh start).
    static void ForgetLoaded();
    // Builds one from the file form; `source` names it in error messages. Throws ResourceError.
    static std::shared_ptr<const AnimatorController> FromJson(const Json& json, std::string source);

    // The file name under data/animators, or the source given to FromJson.
    const std::string& Name() const { return _name; }
    // Loaded from a file (so scene fields and object copies can name it).
    bool FromFile() const { return _fromFile; }
    const std::vector<AnimatorParameterDef>& Parameters() const { return _parameters; }
    const std::vector<AnimatorStateDef>& States() const { return _states; }
    const std::vector<AnimatorTransition>& AnyStateTransitions() const { return _anyState; }
    int DefaultState() const { return _defaultState; }

    // Indices by name id; -1 when there is none.
    int ParameterIndex(int id) const;
    int StateIndex(int id) const;

private:
    friend class AnimatorControllerReader;

    std::string _name;
    bool _fromFile = false;
    std::vector<AnimatorParameterDef> _parameters;
    std::vector<AnimatorStateDef> _states;
    std::vector<AnimatorTransition> _anyState;
    int _defaultState = 0;
};

// Scene form of an animator's controller: the file name under data/animators, or null. A
// controller built in code has no file and cannot be saved (nor its animator copied).
template <>
struct FieldCodec<std::shared_ptr<const AnimatorController>> {
    static Json Save(const std::shared_ptr<const AnimatorController>& controller, SaveContext&);
    static void Load(const Json& json, std::shared_ptr<const AnimatorController>& controller,
                     LoadContext&);
};

}  // namespace mr
