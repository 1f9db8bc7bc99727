#pragma once

#include <vector>

#include "platform/resources/Asset.h"
#include "player/figure/FigurePart.h"

namespace mr {

// How a family of bodies looks: its parts and how far it strides.
// Data asset under data/resources/Figures.
class FigureRecipe : public Asset {
public:
    std::vector<FigurePart> Parts;
    // How far the legs and arms swing while running, in degrees.
    float Stride = 35.0f;

    void Fields(FieldVisitor& v) override;
};

}  // namespace mr
