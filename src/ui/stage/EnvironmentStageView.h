#pragma once

#include <string>

#include "platform/resources/Asset.h"

namespace mr {

// How the stage progress bar shows one environment stage. Data asset.
class EnvironmentStageView : public Asset {
public:
    // The stage's picture: a picture name for a UI image.
    std::string Icon;

    void Fields(FieldVisitor& v) override;
};

}  // namespace mr
