#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "platform/serialization/FieldVisitor.h"

namespace mr {

// The names an enum is written with in scene files; specialise next to the enum:
//   template <> struct EnumNames<Shape> {
//       static constexpr std::array Table{std::pair{Shape::Cube, std::string_view("Cube")}, ...};
//   };
// then `MR_NAMED_ENUM_CODEC(Shape)` makes fields of that enum read and write those names.
template <class E>
struct EnumNames;

template <class E>
struct NamedEnumCodec {
    static std::string_view NameOf(E value) {
        for (const auto& [v, name] : EnumNames<E>::Table) {
            if (v == value) {
                return name;
            }
        }
        throw FieldError("value " + std::to_string(static_cast<int>(value)) + " has no name");
    }
    static Json Save(const E& value, SaveContext&) { return std::string(NameOf(value)); }
    static void Load(const Json& json, E& value, LoadContext&) {
        std::string known;
        for (const auto& [v, name] : EnumNames<E>::Table) {
            if (json.is_string() && json.get<std::string>() == name) {
                value = v;
                return;
            }
            known += (known.empty() ? "" : ", ") + std::string(name);
        }
        throw FieldError("expected one of " + known + ", got " + json.dump());
    }
};

}  // namespace mr

// Inside namespace mr, after the EnumNames specialisation.
#define MR_NAMED_ENUM_CODEC(E) \
    template <>                \
    struct FieldCodec<E> : NamedEnumCodec<E> {}
