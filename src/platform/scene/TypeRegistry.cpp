/*
 * Keeps one process-wide table from component type name to factory, which Add fills and the other
 * methods read.
 */
#include "platform/scene/TypeRegistry.h"

#include <stdexcept>

namespace mr {

// Built on the first call, so static registrations in other files can run in whatever order.
// std::less<> lets find take a string_view directly.
std::map<std::string, TypeRegistry::Factory, std::less<>>& TypeRegistry::Table() {
    static std::map<std::string, Factory, std::less<>> table;
    return table;
}

void TypeRegistry::Add(std::string name, Factory factory) {
    auto [it, inserted] = Table().emplace(name, std::move(factory));
    // A duplicate leaves the first factory in place.
    if (!inserted) {
        throw std::logic_error("component type registered twice: " + name);
    }
}

std::unique_ptr<Component> TypeRegistry::Create(std::string_view name) {
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : it->second();
}

bool TypeRegistry::Has(std::string_view name) {
    return Table().find(name) != Table().end();
}

std::vector<std::string> TypeRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& [name, factory] : Table()) {
        names.push_back(name);
    }
    return names;
}

}  // namespace mr
