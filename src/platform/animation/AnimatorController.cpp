/*
 * Turns the JSON form of a state machine into a checked controller in which transitions and
 * conditions hold indices instead of names. Load and FromJson each create an empty controller and
 * let the reader fill it: parameters first, then the state headers, then events and transitions,
 * because each stage looks up what the earlier ones stored. A form that breaks a rule throws
 * before the controller is returned, so callers never see a half-filled one. Load also keeps
 * finished controllers in a map that lives as long as the program. The field codec writes a
 * controller as its file name and reads it back through Load.
 */
#include "platform/animation/AnimatorController.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <system_error>

#include "platform/resources/DataFolder.h"
#include "platform/resources/Resources.h"
#include "platform/serialization/FieldCodecs.h"
#include "platform/serialization/JsonText.h"

namespace mr {

int AnimatorNameId(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (char c : name) {
        // Without the cast, a byte above 127 would be sign-extended where char is signed and flip
        // the upper bits of the hash, giving other ids there for names with non-ASCII letters.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    // Hashes in the upper half of the range become negative ids, so the sign of an id means
    // nothing.
    return static_cast<int>(hash);
}

// Matches the whole tag exactly, including case.
bool AnimatorStateDef::HasTag(std::string_view tag) const {
    return std::find(Tags.begin(), Tags.end(), tag) != Tags.end();
}

// The first match is the only one, because ReadParameter refuses two parameters with equal ids.
// The index is also the parameter's position in the file, and conditions store it.
int AnimatorController::ParameterIndex(int id) const {
    for (size_t i = 0; i < _parameters.size(); ++i) {
        if (_parameters[i].Id == id) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int AnimatorController::StateIndex(int id) const {
    for (size_t i = 0; i < _states.size(); ++i) {
        if (_states[i].Id == id) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Reads the file form strictly; every message names the source and the member's path.
class AnimatorControllerReader {
public:
    // Keeps a reference to `out`, which must outlive the reader. Both callers use a temporary
    // reader for a single Read on a fresh controller; a second Read would append to the lists of
    // the first.
    AnimatorControllerReader(std::string source, AnimatorController& out)
        : _source(std::move(source)), _out(out) {}

    void Read(const Json& root) {
        Object(root, "", {"parameters", "defaultState", "states", "anyState"});
        // Parameters come before the states because ReadCondition needs their indices and types.
        // Each optional member is tested with contains first, since indexing a const Json by a
        // missing key is undefined.
        if (root.contains("parameters")) {
            const Json& list = Array(root["parameters"], "parameters");
            for (size_t i = 0; i < list.size(); ++i) {
                ReadParameter(list[i], "parameters[" + std::to_string(i) + "]");
            }
        }
        if (!root.contains("states")) {
            Fail("", "needs \"states\"");
        }
        const Json& states = Array(root["states"], "states");
        // With at least one state guaranteed, the default index 0 is valid even when the form
        // names no default state.
        if (states.empty()) {
            Fail("states", "needs at least one state");
        }
        // States first, so transitions may name states further down.
        for (size_t i = 0; i < states.size(); ++i) {
            ReadStateHeader(states[i], "states[" + std::to_string(i) + "]");
        }
        for (size_t i = 0; i < states.size(); ++i) {
            std::string at = "states[" + std::to_string(i) + "]";
            // Every header added exactly one state, in file order, so index i means the same state
            // in the JSON and in the controller. The reference stays valid because this pass no
            // longer adds states.
            AnimatorStateDef& state = _out._states[i];
            if (states[i].contains("events")) {
                ReadEvents(states[i]["events"], at + ".events", state);
            }
            if (states[i].contains("transitions")) {
                ReadTransitions(states[i]["transitions"], at + ".transitions", state.Transitions,
                                false);
            }
        }
        if (root.contains("anyState")) {
            // `true` makes canTransitionToSelf an accepted member; the states' own lists above
            // refuse it.
            ReadTransitions(root["anyState"], "anyState", _out._anyState, true);
        }
        if (root.contains("defaultState")) {
            _out._defaultState =
                StateNamed(String(root["defaultState"], "defaultState"), "defaultState");
        }
    }

private:
    // Builds messages such as `source: states[1].length: must be positive`. An empty path stands
    // for the root and is left out. Being noreturn, it lets the checks below go on without a
    // return value after a failure.
    [[noreturn]] void Fail(const std::string& path, const std::string& reason) const {
        throw ResourceError(_source + ": " + (path.empty() ? "" : path + ": ") + reason);
    }

    // Refuses every member outside the list, so a misspelt optional member is reported instead of
    // silently leaving its default in place.
    const Json& Object(const Json& j, const std::string& path,
                       std::initializer_list<std::string_view> members) const {
        if (!j.is_object()) {
            Fail(path, std::string("expected an object, got ") + j.type_name());
        }
        for (const auto& item : j.items()) {
            if (std::find(members.begin(), members.end(), item.key()) == members.end()) {
                Fail(path, "unknown member \"" + item.key() + "\"");
            }
        }
        return j;
    }
    const Json& Array(const Json& j, const std::string& path) const {
        if (!j.is_array()) {
            Fail(path, std::string("expected an array, got ") + j.type_name());
        }
        return j;
    }
    std::string String(const Json& j, const std::string& path) const {
        // The type test must come first, as get<std::string> throws on other types. An empty
        // string is refused too, so names, tags and operations always have at least one character.
        if (!j.is_string() || j.get<std::string>().empty()) {
            Fail(path, std::string("expected a name, got ") + j.dump());
        }
        return j.get<std::string>();
    }
    // Takes whole numbers as well as fractions, so a length may be written as 2 or 2.0.
    float Number(const Json& j, const std::string& path) const {
        if (!j.is_number()) {
            Fail(path, std::string("expected a number, got ") + j.type_name());
        }
        return j.get<float>();
    }
    bool Bool(const Json& j, const std::string& path) const {
        if (!j.is_boolean()) {
            Fail(path, std::string("expected true or false, got ") + j.type_name());
        }
        return j.get<bool>();
    }
    std::string RequiredName(const Json& j, const std::string& path, const char* member) const {
        if (!j.contains(member)) {
            Fail(path, std::string("needs \"") + member + "\"");
        }
        return String(j[member], path + "." + member);
    }

    void ReadParameter(const Json& j, const std::string& path) {
        Object(j, path, {"name", "type", "default"});
        AnimatorParameterDef p;
        p.Name = RequiredName(j, path, "name");
        p.Id = AnimatorNameId(p.Name);
        std::string type = RequiredName(j, path, "type");
        if (type == "bool") {
            p.Type = AnimatorParameterType::Bool;
        } else if (type == "trigger") {
            p.Type = AnimatorParameterType::Trigger;
        } else if (type == "float") {
            p.Type = AnimatorParameterType::Float;
        } else if (type == "int") {
            p.Type = AnimatorParameterType::Int;
        } else {
            Fail(path + ".type", "unknown type \"" + type + "\" (bool, trigger, float or int)");
        }
        // Without a default the value stays 0, which is false for a bool and an unset trigger. All
        // four types share the one float field: true is stored as 1 and false as 0.
        if (j.contains("default")) {
            const Json& d = j["default"];
            switch (p.Type) {
                case AnimatorParameterType::Bool:
                case AnimatorParameterType::Trigger:
                    p.Default = Bool(d, path + ".default") ? 1.0f : 0.0f;
                    break;
                case AnimatorParameterType::Int:
                    // Tests how the number is written, not its value: 3 is accepted, while 3.0 is
                    // parsed as a floating-point number and refused.
                    if (!d.is_number_integer()) {
                        Fail(path + ".default", "expected an integer");
                    }
                    p.Default = static_cast<float>(d.get<int>());
                    break;
                case AnimatorParameterType::Float:
                    p.Default = Number(d, path + ".default");
                    break;
            }
        }
        for (const AnimatorParameterDef& other : _out._parameters) {
            // Compares ids, not names, because lookups go by id alone. This catches a repeated
            // name and also two different names with the same hash, of which the second could
            // never be found; the message tells the two cases apart.
            if (other.Id == p.Id) {
                Fail(path, other.Name == p.Name ? "parameter \"" + p.Name + "\" is declared twice"
                                                : "parameters \"" + other.Name + "\" and \"" +
                                                      p.Name + "\" have the same id");
            }
        }
        _out._parameters.push_back(std::move(p));
    }

    void ReadStateHeader(const Json& j, const std::string& path) {
        // Events and transitions are accepted here but read in the second pass of Read, when all
        // states exist.
        Object(j, path, {"name", "length", "loop", "tags", "events", "transitions"});
        AnimatorStateDef s;
        s.Name = RequiredName(j, path, "name");
        s.Id = AnimatorNameId(s.Name);
        if (j.contains("length")) {
            s.Length = Number(j["length"], path + ".length");
            // Zero is refused because normalized time is seconds divided by this length. Written
            // as a negation, the test would also refuse a NaN, for which every comparison is
            // false. A state without a length keeps the one second set in its definition.
            if (!(s.Length > 0.0f)) {
                Fail(path + ".length", "must be positive");
            }
        }
        if (j.contains("loop")) {
            s.Loop = Bool(j["loop"], path + ".loop");
        }
        if (j.contains("tags")) {
            const Json& tags = Array(j["tags"], path + ".tags");
            for (size_t i = 0; i < tags.size(); ++i) {
                s.Tags.push_back(String(tags[i], path + ".tags[" + std::to_string(i) + "]"));
            }
        }
        for (const AnimatorStateDef& other : _out._states) {
            // Same rule as for parameters: state ids must be unique within the controller. A state
            // may still share its id with a parameter, since the two lists are searched
            // separately.
            if (other.Id == s.Id) {
                Fail(path, other.Name == s.Name ? "state \"" + s.Name + "\" is declared twice"
                                                : "states \"" + other.Name + "\" and \"" + s.Name +
                                                      "\" have the same id");
            }
        }
        _out._states.push_back(std::move(s));
    }

    void ReadEvents(const Json& j, const std::string& path, AnimatorStateDef& state) {
        const Json& list = Array(j, path);
        for (size_t i = 0; i < list.size(); ++i) {
            std::string at = path + "[" + std::to_string(i) + "]";
            Object(list[i], at, {"time", "operation"});
            AnimationEventDef e;
            if (!list[i].contains("time")) {
                Fail(at, "needs \"time\"");
            }
            e.Time = Number(list[i]["time"], at + ".time");
            // Relies on ReadStateHeader having set the length. Both ends are included: in a clip
            // of 0.8 s an event at 0.8 is accepted and one at 0.9 is refused.
            if (e.Time < 0.0f || e.Time > state.Length) {
                Fail(at + ".time",
                     "must lie within the clip (0 to " + std::to_string(state.Length) + " s)");
            }
            e.Operation = RequiredName(list[i], at, "operation");
            state.Events.push_back(std::move(e));
        }
        // Events may stand in any order in the file. The stable sort keeps file order for equal
        // times, so of two events at 0.4 s the one written first stays first.
        std::stable_sort(
            state.Events.begin(), state.Events.end(),
            [](const AnimationEventDef& a, const AnimationEventDef& b) { return a.Time < b.Time; });
    }

    // Serves both kinds of list and appends in file order, which is the order of priority when the
    // animator looks for a transition.
    void ReadTransitions(const Json& j, const std::string& path,
                         std::vector<AnimatorTransition>& out, bool fromAnyState) {
        const Json& list = Array(j, path);
        for (size_t i = 0; i < list.size(); ++i) {
            std::string at = path + "[" + std::to_string(i) + "]";
            if (fromAnyState) {
                Object(list[i], at, {"to", "conditions", "exitTime", "canTransitionToSelf"});
            } else {
                Object(list[i], at, {"to", "conditions", "exitTime"});
            }
            AnimatorTransition t;
            // Resolved to an index at once, which works for states further down and for the state
            // itself because all headers have been read.
            t.Destination = StateNamed(RequiredName(list[i], at, "to"), at + ".to");
            if (list[i].contains("exitTime")) {
                t.HasExitTime = true;
                t.ExitTime = Number(list[i]["exitTime"], at + ".exitTime");
                // There is no upper limit: 2.5 is accepted and means two and a half clip lengths.
                if (t.ExitTime < 0.0f) {
                    Fail(at + ".exitTime", "must not be negative");
                }
            }
            if (list[i].contains("canTransitionToSelf")) {
                t.CanTransitionToSelf =
                    Bool(list[i]["canTransitionToSelf"], at + ".canTransitionToSelf");
            }
            if (list[i].contains("conditions")) {
                const Json& conditions = Array(list[i]["conditions"], at + ".conditions");
                for (size_t c = 0; c < conditions.size(); ++c) {
                    t.Conditions.push_back(ReadCondition(
                        conditions[c], at + ".conditions[" + std::to_string(c) + "]"));
                }
            }
            // An empty list of conditions counts as none. Such a transition would have nothing to
            // wait for, so `{"to": "Idle", "conditions": []}` is refused, while adding an exitTime
            // of 0 makes it acceptable.
            if (t.Conditions.empty() && !t.HasExitTime) {
                Fail(at, "needs conditions or an exit time");
            }
            out.push_back(std::move(t));
        }
    }

    AnimatorCondition ReadCondition(const Json& j, const std::string& path) {
        Object(j, path, {"parameter", "mode", "threshold"});
        AnimatorCondition c;
        std::string name = RequiredName(j, path, "parameter");
        // Searches the parameters already stored, and the condition keeps the index, so testing it
        // later needs no lookup by name.
        c.Parameter = _out.ParameterIndex(AnimatorNameId(name));
        if (c.Parameter < 0) {
            Fail(path + ".parameter", "unknown parameter \"" + name + "\"");
        }
        std::string mode = j.contains("mode") ? String(j["mode"], path + ".mode") : "if";
        static const std::map<std::string, AnimatorConditionMode> modes = {
            {"if", AnimatorConditionMode::If},
            {"ifNot", AnimatorConditionMode::IfNot},
            {"greater", AnimatorConditionMode::Greater},
            {"less", AnimatorConditionMode::Less},
            {"equals", AnimatorConditionMode::Equals},
            {"notEquals", AnimatorConditionMode::NotEquals}};
        auto it = modes.find(mode);
        if (it == modes.end()) {
            Fail(path + ".mode", "unknown mode \"" + mode + "\"");
        }
        c.Mode = it->second;
        AnimatorParameterType type = _out._parameters[static_cast<size_t>(c.Parameter)].Type;
        bool fits = false;
        // Decides by parameter type: a bool takes if and ifNot, a trigger only if, a float only
        // greater and less, and an int the four numeric modes. A mode added to the enum needs a
        // case here, or `fits` stays false and the mode is refused.
        switch (c.Mode) {
            case AnimatorConditionMode::If:
                fits =
                    type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
                break;
            case AnimatorConditionMode::IfNot:
                fits = type == AnimatorParameterType::Bool;
                break;
            case AnimatorConditionMode::Greater:
            case AnimatorConditionMode::Less:
                fits = type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
                break;
            case AnimatorConditionMode::Equals:
            case AnimatorConditionMode::NotEquals:
                fits = type == AnimatorParameterType::Int;
                break;
        }
        if (!fits) {
            Fail(path + ".mode", "mode \"" + mode + "\" does not fit parameter \"" + name + "\"");
        }
        bool numeric =
            c.Mode != AnimatorConditionMode::If && c.Mode != AnimatorConditionMode::IfNot;
        // Fails in both directions. A greater without a threshold is refused, and so is
        // `{"parameter": "Run", "threshold": 1}`, because a missing mode means if, which compares
        // with nothing.
        if (numeric != j.contains("threshold")) {
            Fail(path, numeric ? "needs \"threshold\"" : "a \"threshold\" has no meaning here");
        }
        if (numeric) {
            c.Threshold = Number(j["threshold"], path + ".threshold");
        }
        return c;
    }

    // Compares full names rather than ids. Fail does not return, so no value is needed after the
    // loop.
    int StateNamed(const std::string& name, const std::string& path) const {
        for (size_t i = 0; i < _out._states.size(); ++i) {
            if (_out._states[i].Name == name) {
                return static_cast<int>(i);
            }
        }
        Fail(path, "unknown state \"" + name + "\"");
    }

    std::string _source;
    AnimatorController& _out;
};

std::shared_ptr<const AnimatorController> AnimatorController::FromJson(const Json& json,
                                                                       std::string source) {
    auto controller = std::make_shared<AnimatorController>();
    // The name must be copied before `source` is moved into the reader on the next line.
    // `_fromFile` stays false, which makes the field codec refuse to save this controller.
    controller->_name = source;
    AnimatorControllerReader(std::move(source), *controller).Read(json);
    return controller;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& name) {
    std::filesystem::path file;
    try {
        // A name that Resolve rejects with std::invalid_argument is reported as a ResourceError,
        // so callers handle it like a missing file.
        file = DataFolder::Resolve("animators", name, ".json");
    } catch (const std::invalid_argument& e) {
        throw ResourceError(e.what());
    }
    // Keyed by file, so a test that points the data folder elsewhere reads its own files.
    static std::map<std::string, std::shared_ptr<const AnimatorController>> cache;
    auto it = cache.find(file.string());
    // A hit returns before the disk is touched, so later changes to the file, or its removal, have
    // no effect on a controller already loaded.
    if (it != cache.end()) {
        return it->second;
    }
    std::error_code missing;
    // The overload with an error code does not throw: it returns false when the file cannot be
    // examined, so that case is reported as a missing animator as well.
    if (!std::filesystem::exists(file, missing)) {
        throw ResourceError(file.string() + ": no such animator \"" + name + "\"");
    }
    auto controller = std::make_shared<AnimatorController>();
    // Keeps the name as requested, not the path, because this is what Save writes and Load can
    // resolve again.
    controller->_name = name;
    controller->_fromFile = true;
    try {
        // The handlers run from specific to general. A ResourceError passes unchanged because the
        // reader already put the file in front, a JSON error gets the file added, and other
        // exceptions get it only if their text does not start with it.
        AnimatorControllerReader(file.string(), *controller).Read(ReadJsonFile(file, "animator"));
    } catch (const ResourceError&) {
        throw;
    } catch (const Json::exception& e) {
        throw ResourceError(file.string() + ": " + PlainJsonReason(e));
    } catch (const std::exception& e) {
        std::string what = e.what();
        throw ResourceError(what.starts_with(file.string()) ? what : file.string() + ": " + what);
    }
    // Reached only after a complete read, so a file that failed is read again at the next Load.
    cache.emplace(file.string(), controller);
    return controller;
}

Json FieldCodec<std::shared_ptr<const AnimatorController>>::Save(
    const std::shared_ptr<const AnimatorController>& controller, SaveContext&) {
    if (!controller) {
        return nullptr;
    }
    // Writing the name of such a controller would produce a scene that Load could not resolve to
    // it, so saving fails instead.
    if (!controller->FromFile()) {
        throw FieldError("animator controller \"" + controller->Name() +
                         "\" was built in code and has no file to name");
    }
    return controller->Name();
}

void FieldCodec<std::shared_ptr<const AnimatorController>>::Load(
    const Json& json, std::shared_ptr<const AnimatorController>& controller, LoadContext&) {
    if (json.is_null()) {
        controller = nullptr;
        return;
    }
    if (!json.is_string()) {
        throw FieldError(std::string("expected an animator name, got ") + json.type_name());
    }
    try {
        // The assignment happens only after Load succeeds, so on an error the field keeps the
        // controller it had. The error becomes a FieldError, the type the codec's other checks
        // throw.
        controller = AnimatorController::Load(json.get<std::string>());
    } catch (const ResourceError& e) {
        throw FieldError(e.what());
    }
}

}  // namespace mr
