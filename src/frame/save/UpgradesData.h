#pragma once

#include "economy/upgrades/Upgrade.h"
#include "platform/serialization/FieldVisitor.h"

namespace mr {

// The two upgrades the player buys: start health and money income.
class UpgradesData {
public:
    Upgrade HealthUpgrade;
    Upgrade MoneyUpgrade;

    void Fields(FieldVisitor& v);
};

}  // namespace mr
