#pragma once

#include <functional>

#include "platform/serialization/FieldContext.h"
#include "platform/serialization/FieldVisitor.h"

namespace mr {

// Writes the declared fields of a target as one JSON object, members in declaration order.
Json SaveFieldsWith(const std::function<void(FieldVisitor&)>& declare, SaveContext& context);
// Reads members of `json` (an object) into the declared fields (see LoadContext).
void LoadFieldsWith(const std::function<void(FieldVisitor&)>& declare, const Json& json,
                    LoadContext& context);
// The declared field names, in order.
std::vector<std::string> FieldNamesOf(const std::function<void(FieldVisitor&)>& declare);

template <class T>
Json SaveFields(T& target, SaveContext& context) {
    return SaveFieldsWith([&](FieldVisitor& v) { target.Fields(v); }, context);
}
template <class T>
Json SaveFields(T& target) {
    SaveContext context;
    return SaveFields(target, context);
}
template <class T>
void LoadFields(T& target, const Json& json, LoadContext& context) {
    LoadFieldsWith([&](FieldVisitor& v) { target.Fields(v); }, json, context);
}

}  // namespace mr
