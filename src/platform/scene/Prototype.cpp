#include "platform/scene/Prototype.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_map>
#include <vector>

#include "platform/core/World.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/Template.h"

namespace mr {
namespace {

// The templates whose prototypes are being built, innermost last.
std::vector<const Template*>& Building() {
    static std::vector<const Template*> building;
    return building;
}

// Never freed itself, so a prototype freed late at exit can still leave it.
std::vector<Prototype*>& Live() {
    static auto* live = new std::vector<Prototype*>();
    return *live;
}

}  // namespace

void Prototype::ReleaseShelves() {
    // Freeing a shelf can free other prototypes (templates its fields held), its own among
    // them, which leave the list themselves: each is taken off before its shelf goes.
    while (!Live().empty()) {
        Prototype* prototype = Live().back();
        Live().pop_back();
        prototype->_tree = {};
        std::unique_ptr<World> shelf = std::move(prototype->_shelf);
        shelf.reset();
    }
}

const Prototype* Prototype::Of(const Template& source) {
    auto& building = Building();
    if (std::find(building.begin(), building.end(), &source) != building.end()) {
        return nullptr;
    }
    building.push_back(&source);
    struct Done {
        std::vector<const Template*>& List;
        ~Done() { List.pop_back(); }
    } done{building};
    try {
        return &source.GetPrototype();
    } catch (const SceneFileError&) {
        return nullptr;
    }
}

Prototype::Prototype(const Template& source) : _shelf(std::make_unique<World>()) {
    std::vector<Component*> attached;
    SceneObject* root = SceneBuilder(*_shelf).BuildWithoutNotices(
        source.Root(), source.File().string(), attached, _templateDepth, _objectDepth);
    std::unordered_map<const SceneObject*, int> indices;
    auto walk = [&](auto& self, SceneObject& object, int parent) -> void {
        indices.emplace(&object, static_cast<int>(_tree.Nodes.size()));
        _tree.Nodes.push_back({&object, parent});
        const int index = static_cast<int>(_tree.Nodes.size()) - 1;
        for (Transform* child : object.GetTransform().Children()) {
            self(self, child->GetObject(), index);
        }
    };
    walk(walk, *root, -1);
    // In attach order, not object by object: a template whose root is an instance of another
    // adds its own components to that root after the inner template's children got theirs.
    for (Component* component : attached) {
        _tree.Parts.push_back({indices.at(&component->GetObject()), component});
    }
    // Registered once objects exist, so after the handle table was made: it runs before the
    // table's end.
    static const bool releasedAtExit = std::atexit(&Prototype::ReleaseShelves) == 0;
    (void)releasedAtExit;
    Live().push_back(this);
}

Prototype::~Prototype() {
    std::erase(Live(), this);
}

}  // namespace mr
