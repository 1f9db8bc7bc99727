#pragma once

#include <string>

#include "platform/serialization/FieldVisitor.h"

namespace mr {

// A data asset: tuning data read from `data/resources/<path>.json`, one shared instance per
// path for the whole run (see Resources). Subclasses declare their fields.
class Asset {
public:
    virtual ~Asset() = default;
    virtual void Fields(FieldVisitor&) {}
    // The resource path it was loaded from ("PlayerUpgrades/PlayerHealthUpgradeRule"); empty
    // for an asset made in code.
    const std::string& ResourcePath() const { return _resourcePath; }

private:
    friend class Resources;
    std::string _resourcePath;
};

}  // namespace mr
