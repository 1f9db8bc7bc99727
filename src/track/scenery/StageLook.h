#pragma once

#include <string>
#include <vector>

#include "platform/math/MathTypes.h"
#include "platform/resources/Asset.h"
#include "player/figure/FigurePart.h"

namespace mr {

// A thing that stands beside the track (a tree, a rock, a lamp): shapes in its own space,
// feet on y = 0. `Weight` is how often it is picked against the stage's other props.
struct StageProp {
    std::string Name;
    int Weight = 1;
    std::vector<FigurePart> Parts;

    void Fields(FieldVisitor& v);
};

// How one environment stage looks: its sky, fog, ground, road and the props scattered along
// the track. Data asset under data/resources/StageLooks.
class StageLook : public Asset {
public:
    Color SkyTop{0.36f, 0.62f, 0.95f, 1.0f};
    Color SkyHorizon{0.75f, 0.85f, 0.95f, 1.0f};
    Color SkyBottom{0.85f, 0.9f, 0.97f, 1.0f};
    Color FogColor{0.78f, 0.85f, 0.95f, 1.0f};
    float FogDensity = 0.006f;
    Color GroundColor{0.45f, 0.7f, 0.4f, 1.0f};
    Color RoadColor{0.55f, 0.57f, 0.62f, 1.0f};
    Color EdgeColor{0.8f, 0.15f, 0.1f, 1.0f};
    std::vector<StageProp> Props;
    // Metres between the places a prop may stand, along each side of a road.
    float PropSpacing = 7.0f;
    // How far from a road's edge props stand: nearest and farthest, in metres.
    Vec2 PropDistance{1.5f, 14.0f};
    // The share of places left empty, 0 to 1.
    float EmptyShare = 0.3f;

    void Fields(FieldVisitor& v) override;
};

}  // namespace mr
