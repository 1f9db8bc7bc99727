#pragma once

#include <memory>

#include "platform/resources/Asset.h"

namespace mr {

// The amounts of a line of multiplier walls (data asset "MultipliersConfiguration"):
// neighbouring walls differ by `AmountStep`.
class MultipliersConfiguration final : public Asset {
public:
    static constexpr const char* ResourceName = "MultipliersConfiguration";

    MultipliersConfiguration() = default;
    explicit MultipliersConfiguration(int amountStep) : _amountStep(amountStep) {}

    int AmountStep() const { return _amountStep; }

    // The amounts must rise along the line: throws std::invalid_argument naming the asset
    // for an AmountStep below 1.
    void Validate() const;

    void Fields(FieldVisitor& v) override;

private:
    int _amountStep = 1;
};

}  // namespace mr
