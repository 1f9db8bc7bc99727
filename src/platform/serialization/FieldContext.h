#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/serialization/FieldVisitor.h"

namespace mr {

class SceneObject;

// A field error with the dotted path of the field it happened in ("LevelData.LevelNumber").
class LocatedFieldError : public std::runtime_error {
public:
    LocatedFieldError(std::string path, std::string reason)
        : std::runtime_error(path + ": " + reason),
          Path(std::move(path)),
          Reason(std::move(reason)) {}
    std::string Path;
    std::string Reason;
};

// How references are written while saving fields. The default refuses object references
// (plain records have none).
class SaveContext {
public:
    virtual ~SaveContext() = default;
    virtual Json ObjectReference(const SceneObject& target);
};

// How references are resolved while loading fields, and how strict loading is.
// Strict (scene files, data assets): the first bad or unknown member throws a
// LocatedFieldError. Lenient (saved games): bad, missing and unknown members are listed in
// `Problems` and bad ones keep the value the target already had.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    // The object a reference names; throws FieldError when there is none.
    virtual SceneObject* ResolveObject(const Json& reference);

    bool Lenient = false;
    std::vector<std::string> Problems;

    // The dotted path of the field being loaded, for messages.
    std::string CurrentPath(std::string_view leaf = {}) const;
    std::vector<std::string> PathStack;
};

}  // namespace mr
