/*
 * Reads the step between neighbouring walls from the asset and checks it on request.
 */
#include "finisher/MultipliersConfiguration.h"

#include <stdexcept>
#include <string>

#include "platform/serialization/FieldCodecs.h"

namespace mr {

void MultipliersConfiguration::Fields(FieldVisitor& v) {
    v("AmountStep", _amountStep);
}

void MultipliersConfiguration::Validate() const {
    // A step of 0 would give neighbouring walls equal amounts, and a negative one falling amounts.
    if (_amountStep < 1) {
        throw std::invalid_argument(
            "MultipliersConfiguration \"" +
            (ResourcePath().empty() ? std::string("(made in code)") : ResourcePath()) +
            "\": AmountStep must be at least 1, got " + std::to_string(_amountStep));
    }
}

}  // namespace mr
