#pragma once

#include <memory>

#include "platform/scene/TreeClone.h"

namespace mr {

class Template;
class World;

// A template built once into an object tree, which its instances are cloned from instead of
// reading the template's JSON again: objects with their properties, components with their
// fields already read, references inside the tree pointing into it. The tree sits on a shelf,
// a world of its own that never runs a frame, so none of its components ever gets a notice.
// Owned by its template and freed with it.
class Prototype {
public:
    // Throws SceneFileError naming the template's file when it cannot be built.
    explicit Prototype(const Template& source);
    ~Prototype();
    Prototype(const Prototype&) = delete;
    Prototype& operator=(const Prototype&) = delete;

    // The template's prototype, or null when it cannot be built or is being built (a template
    // inside itself), so that the caller reads its JSON instead and reports what is wrong.
    static const Prototype* Of(const Template& source);

    // The built tree, components in the order a build from the file attaches them.
    const TreeClone& Tree() const { return _tree; }
    // The deepest template and object nesting its build reached, from 0 at its root.
    int TemplateDepth() const { return _templateDepth; }
    int ObjectDepth() const { return _objectDepth; }

private:
    // Frees every shelf at exit, while the engine's handle table still exists: a template kept
    // by a cached data asset would otherwise free its shelf after the table has gone.
    static void ReleaseShelves();

    std::unique_ptr<World> _shelf;
    TreeClone _tree;
    int _templateDepth = 0;
    int _objectDepth = 0;
};

}  // namespace mr
