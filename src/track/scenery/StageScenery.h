#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/rendering/Material.h"

namespace mr {

class Random;
class Renderer;
class StageLook;
struct StageProp;

// Dresses a level scene as its environment stage: the stage comes from the level record
// (`_stages` indexed by the record's stage number; stage 0 and level 0 without a level), and
// sets the sky's and the fog's colours, the colour of the `_grounds`, the road pattern of
// every road's renderer, and props scattered along both sides of every road, kept clear of
// all roads. The props are drawn from a generator of their own seeded by the level number,
// so a level looks the same on every run and the world's random numbers are never touched.
//
// Drawing only: the props carry renderers and nothing else (merged into one mesh per colour,
// so a whole track of them costs a few draws). Runs after every other component's creation,
// so the scene's render settings are in place to be recoloured and whatever starts later
// (the rage meter's sky fade) sees the stage's colours.
class StageScenery : public Component {
    MR_COMPONENT(StageScenery)

public:
    static constexpr int Order = 1'000;
    int ExecutionOrder() const override { return Order; }

    void Fields(FieldVisitor& v) override;

    // The stage shown, and the number the props were seeded with.
    int Stage() const { return _stage; }
    int Seed() const { return _seed; }
    // The merged prop meshes' objects, one per colour.
    SceneObject* Props() const { return _props.Get(); }

protected:
    void Awake() override;

private:
    void Recolor(const StageLook& look);
    void DressRoads(const StageLook& look);
    void ScatterProps(const StageLook& look);

    std::vector<std::shared_ptr<StageLook>> _stages;
    std::vector<ObjectRef<Renderer>> _grounds;

    int _stage = 0;
    int _seed = 0;
    std::shared_ptr<Material> _roadMaterial;
    ObjectRef<SceneObject> _props;
};

}  // namespace mr
