#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/serialization/JsonFloat.h"

namespace mr {

class Prototype;

// A template (prefab): an object tree from `data/templates/<name>.json`, in the object form
// of scene files, with references relative to its root. Copied into a scene by
// `World::Instantiate`, which clones its prototype. Loaded once per name and shared.
class Template {
public:
    Template(std::string name, std::filesystem::path file, Json root);
    ~Template();

    // Throws std::runtime_error naming the file for a missing or unreadable template, and
    // std::invalid_argument for a name that would leave data/templates.
    static std::shared_ptr<const Template> Load(const std::string& name);
    // Forgets every loaded template and the trees built from them (benchmarks that measure a
    // run from a fresh start).
    static void ForgetLoaded();

    const std::string& Name() const { return _name; }
    const std::filesystem::path& File() const { return _file; }
    const Json& Root() const { return _root; }
    // The template built into an object tree, on first use. Throws SceneFileError naming the
    // file while the template cannot be built (nothing is kept, so every use reports it).
    const Prototype& GetPrototype() const;

private:
    std::string _name;
    std::filesystem::path _file;
    Json _root;
    mutable std::unique_ptr<Prototype> _prototype;
};

}  // namespace mr
