/*
 * Converts haptic presets to and from their names, and saves and loads them as JSON strings
 * through the same two functions.
 */
#include "platform/sdk/HapticType.h"

#include <array>
#include <string>

#include "platform/serialization/FieldContext.h"

namespace mr {
namespace {

// Must follow the order of the enum, since a preset's value is its index: LightImpact is 4 and
// reads Names[4].
constexpr std::array<std::string_view, HapticTypeCount> Names = {
    "Selection",    "Success",     "Warning",     "Failure",    "LightImpact",
    "MediumImpact", "HeavyImpact", "RigidImpact", "SoftImpact",
};

}  // namespace

std::string_view HapticTypeName(HapticType type) {
    // A negative value turns into a huge index, so the one bound check catches it as well.
    auto index = static_cast<size_t>(type);
    return index < Names.size() ? Names[index] : std::string_view("?");
}

std::optional<HapticType> HapticTypeFromName(std::string_view name) {
    for (size_t i = 0; i < Names.size(); ++i) {
        if (Names[i] == name) {
            return static_cast<HapticType>(i);
        }
    }
    return std::nullopt;
}

Json FieldCodec<HapticType>::Save(const HapticType& v, SaveContext&) {
    return std::string(HapticTypeName(v));
}

void FieldCodec<HapticType>::Load(const Json& j, HapticType& v, LoadContext&) {
    // Stays empty for JSON that is not a string as well as for an unknown name, so both end in the
    // error below and leave v unchanged.
    std::optional<HapticType> type;
    if (j.is_string()) {
        type = HapticTypeFromName(j.get<std::string>());
    }
    if (!type) {
        std::string list;
        for (std::string_view name : Names) {
            list += (list.empty() ? "" : ", ") + std::string(name);
        }
        throw FieldError("expected a haptic preset (" + list + "), got " + j.dump());
    }
    v = *type;
}

}  // namespace mr
