#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"

namespace mr {

// Component types by name, for scene files and template copies.
class TypeRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    template <class T>
    static bool Register() {
        Add(std::string(T::StaticTypeName), [] { return std::make_unique<T>(); });
        return true;
    }
    static void Add(std::string name, Factory factory);
    // Null for an unknown name.
    static std::unique_ptr<Component> Create(std::string_view name);
    static bool Has(std::string_view name);
    static std::vector<std::string> Names();

private:
    static std::map<std::string, Factory, std::less<>>& Table();
};

}  // namespace mr

// Registers a component class for scene files; put it in the class's .cpp, inside namespace mr.
#define MR_REGISTER_COMPONENT(Type) \
    [[maybe_unused]] static const bool registered_##Type = ::mr::TypeRegistry::Register<Type>()
