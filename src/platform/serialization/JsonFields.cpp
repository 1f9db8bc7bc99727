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

class LoadVisitor final : public FieldVisitor {
public:
    LoadVisitor(const Json& in, LoadContext& context) : _in(in), _context(context) {}
    std::vector<std::string> Seen;

protected:
    void Visit(std::string_view name, FieldAccess& field) override {
        std::string key(name);
        Seen.push_back(key);
        auto it = _in.find(key);
        if (it == _in.end()) {
            if (_context.Lenient) {
                _context.Problems.push_back(_context.CurrentPath(key) + ": missing");
            }
            return;
        }
        _context.PathStack.push_back(key);
        try {
            field.Load(*it, _context);
        } catch (const FieldError& e) {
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
            _context.Problems.push_back(e.what());
            return;
        } catch (...) {
            _context.PathStack.pop_back();
            throw;
        }
        _context.PathStack.pop_back();
    }

private:
    const Json& _in;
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
    LoadVisitor visitor(json, context);
    declare(visitor);
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (std::find(visitor.Seen.begin(), visitor.Seen.end(), it.key()) != visitor.Seen.end()) {
            continue;
        }
        if (!context.Lenient) {
            throw LocatedFieldError(context.CurrentPath(it.key()), "unknown field");
        }
        context.Problems.push_back(context.CurrentPath(it.key()) + ": unknown field");
    }
}

std::vector<std::string> FieldNamesOf(const std::function<void(FieldVisitor&)>& declare) {
    NameVisitor visitor;
    declare(visitor);
    return visitor.Names;
}

}  // namespace mr
