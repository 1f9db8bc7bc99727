#pragma once

#include "platform/serialization/FieldVisitor.h"

namespace mr {

// The finisher's record in the saved game.
class FinisherData {
public:
    // Carried from the last boss fight: the next line of multiplier walls is numbered from it.
    int FirstMultiplierValue = 0;

    bool operator==(const FinisherData&) const = default;
    void Fields(FieldVisitor& v);
};

}  // namespace mr
