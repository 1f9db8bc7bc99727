#pragma once

#include <stdexcept>
#include <string>

#include "platform/core/SceneObject.h"
#include "platform/serialization/FieldContext.h"

namespace mr::test {

// Resolves references as a template does: "." is the root, other paths lie below it.
struct PathContext final : LoadContext {
    SceneObject* Root;
    explicit PathContext(SceneObject* root) : Root(root) {}
    SceneObject* ResolveObject(const Json& reference) override {
        const std::string path = reference.get<std::string>();
        SceneObject* found = path == "." ? Root : Root->Find(path);
        if (found == nullptr) {
            throw std::runtime_error("no object " + path);
        }
        return found;
    }
};

}  // namespace mr::test
