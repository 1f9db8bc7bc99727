/*
 * Defines the haptic presets, the table that pairs each with its name, and their count, which is
 * taken from the table.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "platform/serialization/NamedEnumCodec.h"

namespace mr {

// The preset pulses a haptics device offers. Scene files name them ("LightImpact").
enum class HapticType {
    // Values run from 0 without gaps because they serve as array indexes; inserting a preset in
    // the middle shifts those after it.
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

template <>
struct EnumNames<HapticType> {
    static constexpr std::array Table{
        std::pair{HapticType::Selection, std::string_view("Selection")},
        std::pair{HapticType::Success, std::string_view("Success")},
        std::pair{HapticType::Warning, std::string_view("Warning")},
        std::pair{HapticType::Failure, std::string_view("Failure")},
        std::pair{HapticType::LightImpact, std::string_view("LightImpact")},
        std::pair{HapticType::MediumImpact, std::string_view("MediumImpact")},
        std::pair{HapticType::HeavyImpact, std::string_view("HeavyImpact")},
        std::pair{HapticType::RigidImpact, std::string_view("RigidImpact")},
        std::pair{HapticType::SoftImpact, std::string_view("SoftImpact")},
    };
};
MR_NAMED_ENUM_CODEC(HapticType);

// Comes to 9 for the rows above. A preset added to the enum without a row in the table would not
// be counted.
inline constexpr int HapticTypeCount = static_cast<int>(EnumNames<HapticType>::Table.size());

}  // namespace mr
