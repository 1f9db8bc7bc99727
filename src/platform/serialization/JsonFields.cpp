/*
 * Saves, loads and lists declared fields by handing a visitor to a callback that runs a type's
 * declarations. Saving adds a JSON member per field; loading looks each field up by name, then
 * goes over the JSON members no field took. Errors gain their dotted path on the way: saving
 * prefixes names as the exception climbs, while loading keeps the names of the open fields in the
 * context's PathStack, which must be pushed and popped in pairs.
 */
#include "platform/serialization/JsonFields.h"

#include <algorithm>

#include "platform/core/SceneObject.h"

namespace mr {
namespace {

class SaveVisitor final : public FieldVisitor {
public:
    SaveVisitor(Json& out, SaveContext& context) : _out(out), _context(context) {}

protected:
    void Visit(std::string_view name, FieldAccess& field) override {
        try {
            _out[std::string(name)] = field.Save(_context);
        } catch (const FieldError& e) {
            // The path grows from the inside out: a failure in field "B" leaves here as "B", and
            // the visit of the enclosing field "A" makes it "A.B".
            throw LocatedFieldError(std::string(name), e.what());
        } catch (const LocatedFieldError& e) {
            // Located further down (a member of a nested record).
            throw LocatedFieldError(std::string(name) + "." + e.Path, e.Reason);
        }
    }

private:
    Json& _out;
    SaveContext& _context;
};

// Reads each declared field from the member of the same name and notes, by place, which
// members a field took, so the rest can be reported as unknown without comparing names again.
class LoadVisitor final : public FieldVisitor {
public:
    LoadVisitor(const Json::object_t& in, LoadContext& context)
        : Taken(in.size(), false), _in(in), _context(context) {}
    std::vector<bool> Taken;  // per member of the object, in its order

protected:
    void Visit(std::string_view name, FieldAccess& field) override {
        auto it = std::find_if(_in.begin(), _in.end(),
                               [name](const auto& member) { return member.first == name; });
        if (it == _in.end()) {
            // An absent member leaves the target's value alone in both modes; strict loading does
            // not report it either.
            if (_context.Lenient) {
                _context.Problems.push_back(_context.CurrentPath(name) + ": missing");
            }
            return;
        }
        // The ordered object is a vector of pairs, so the distance from its start is the member's
        // place. It is marked before the load, so a refused value is not listed a second time as
        // unknown.
        Taken[static_cast<size_t>(it - _in.begin())] = true;
        _context.PathStack.emplace_back(name);
        try {
            field.Load(it->second, _context);
        } catch (const FieldError& e) {
            // Built before the pop, while the stack still ends in this field's name.
            std::string path = _context.CurrentPath();
            _context.PathStack.pop_back();
            if (!_context.Lenient) {
                throw LocatedFieldError(path, e.what());
            }
            _context.Problems.push_back(path + ": " + e.what());
            return;
        } catch (const LocatedFieldError& e) {
            // Located further down (an element of a list).
            _context.PathStack.pop_back();
            if (!_context.Lenient) {
                throw;
            }
            // The text already holds the full path and the reason, so nothing is put in front of
            // it.
            _context.Problems.push_back(e.what());
            return;
        } catch (...) {
            _context.PathStack.pop_back();
            throw;
        }
        _context.PathStack.pop_back();
    }

private:
    const Json::object_t& _in;
    LoadContext& _context;
};

class NameVisitor final : public FieldVisitor {
public:
    std::vector<std::string> Names;

protected:
    void Visit(std::string_view name, FieldAccess&) override { Names.emplace_back(name); }
};

}  // namespace

Json SaveContext::ObjectReference(const SceneObject&) {
    throw FieldError("object references cannot be saved in this record");
}

SceneObject* LoadContext::ResolveObject(const Json&) {
    throw FieldError("object references cannot be loaded in this record");
}

std::string LoadContext::CurrentPath(std::string_view leaf) const {
    std::string path;
    for (const std::string& part : PathStack) {
        if (!path.empty() && part.front() != '[') {
            path += '.';  // "Levels[2].Score", not "Levels.[2].Score"
        }
        path += part;
    }
    if (!leaf.empty()) {
        if (!path.empty()) {
            path += '.';
        }
        path += leaf;
    }
    return path;
}

Json SaveFieldsWith(const std::function<void(FieldVisitor&)>& declare, SaveContext& context) {
    Json out = Json::object();
    SaveVisitor visitor(out, context);
    declare(visitor);
    return out;
}

void LoadFieldsWith(const std::function<void(FieldVisitor&)>& declare, const Json& json,
                    LoadContext& context) {
    if (!json.is_object()) {
        throw FieldError("expected a JSON object");
    }
    const auto& members = json.get_ref<const Json::object_t&>();
    LoadVisitor visitor(members, context);
    declare(visitor);
    // Counts along with the loop to index Taken, so it must advance for skipped members too.
    size_t place = 0;
    for (const auto& member : members) {
        const std::string& key = member.first;
        if (visitor.Taken[place++]) {
            continue;
        }
        if (!context.Lenient) {
            // By now the declared fields have been loaded, so a target refused here has already
            // taken its new values.
            throw LocatedFieldError(context.CurrentPath(key), "unknown field");
        }
        context.Problems.push_back(context.CurrentPath(key) + ": unknown field");
    }
}

std::vector<std::string> FieldNamesOf(const std::function<void(FieldVisitor&)>& declare) {
    NameVisitor visitor;
    declare(visitor);
    return visitor.Names;
}

}  // namespace mr
