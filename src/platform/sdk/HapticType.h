#pragma once

#include <optional>
#include <string_view>

#include "platform/serialization/FieldVisitor.h"

namespace mr {

// The preset pulses a haptics device offers. Scene files name them ("LightImpact").
enum class HapticType {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
};

inline constexpr int HapticTypeCount = 9;

std::string_view HapticTypeName(HapticType type);
// Null for a name that is not a preset.
std::optional<HapticType> HapticTypeFromName(std::string_view name);

// Written by name; an unknown name is refused with the list of presets.
template <>
struct FieldCodec<HapticType> {
    static Json Save(const HapticType& v, SaveContext& c);
    static void Load(const Json& j, HapticType& v, LoadContext& c);
};

}  // namespace mr
