#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/serialization/JsonFloat.h"

namespace mr {

// A template (prefab): an object tree from `data/templates/<name>.json`, in the object form
// of scene files, with references relative to its root. Copied into a scene by
// `World::Instantiate`. Loaded once per name and shared.
class Template {
public:
    Template(std::string name, std::filesystem::path file, Json root)
        : _name(std::move(name)), _file(std::move(file)), _root(std::move(root)) {}

    // Throws std::runtime_error naming the file for a missing or unreadable template, and
    // std::invalid_argument for a name that would leave data/templates.
    static std::shared_ptr<const Template> Load(const std::string& name);
    // Forgets every loaded template (benchmarks that measure a run from a fresh start).
    static void ForgetLoaded();

    const std::string& Name() const { return _name; }
    const std::filesystem::path& File() const { return _file; }
    const Json& Root() const { return _root; }

private:
    std::string _name;
    std::filesystem::path _file;
    Json _root;
};

}  // namespace mr
