/*
 * Awake picks one look by the level's stage number and applies it in three steps: recolouring sky,
 * fog and grounds, giving the roads one shared material, and scattering props. Scattering walks
 * each road at a fixed spacing, draws a prop for either side from a seeded generator, drops places
 * too near a road, and merges the remaining shapes into batches by colour and stretch of road. The
 * batches then become renderer objects under one parent. The order and number of random draws
 * decide the layout, so changing them moves the props of existing levels.
 */
#include "track/scenery/StageScenery.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "frame/level/Level.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/math/Rotation.h"
#include "platform/paths/PathCreator.h"
#include "platform/paths/RoadMeshCreator.h"
#include "platform/rendering/Mesh.h"
#include "platform/rendering/PrimitiveMesh.h"
#include "platform/rendering/RenderSettings.h"
#include "platform/rendering/Renderer.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/serialization/FieldCodecs.h"
#include "track/scenery/StageLook.h"

namespace mr {

MR_REGISTER_COMPONENT(StageScenery);

namespace {

// Metres of road whose props share their meshes.
constexpr float StretchLength = 40.0f;

// Clear ground kept between a prop's widest reach and any road's edge, in metres.
constexpr float RoadClearance = 0.5f;

// How far a prop reaches from its centre across the ground, at size 1.
float Reach(const StageProp& prop) {
    // A prop without parts has a reach of 0. A part at x 3, z 4 whose largest size is 2 gives 5 +
    // 1.42 = 6.42.
    float reach = 0.0f;
    for (const FigurePart& part : prop.Parts) {
        // A shape's corner lies at most half its largest size from its centre, times sqrt 2.
        const float half = 0.71f * std::max({part.Scale.x, part.Scale.y, part.Scale.z});
        reach = std::max(reach, glm::length(Vec2(part.Position.x, part.Position.z)) + half);
    }
    return reach;
}

// Adds `shape` to `into`, moved by `matrix`.
void Append(Mesh& into, const Mesh& shape, const Mat4& matrix) {
    // Taken before anything is appended: the shape's indices count from 0 and must be shifted past
    // the vertices already there. With 24 of them, index 3 becomes 27.
    const auto base = static_cast<uint32_t>(into.Positions.size());
    // The inverse transpose keeps normals perpendicular to their surface when the scale differs
    // between axes.
    const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (size_t i = 0; i < shape.Positions.size(); ++i) {
        into.Positions.push_back(Vec3(matrix * Vec4(shape.Positions[i], 1.0f)));
        into.Normals.push_back(glm::normalize(normals * shape.Normals[i]));
        // A shape without Uvs gets zeros, which keeps the three vertex lists equally long.
        into.Uvs.push_back(shape.Uvs.empty() ? Vec2(0.0f) : shape.Uvs[i]);
    }
    for (uint32_t index : shape.Indices) {
        into.Indices.push_back(base + index);
    }
}

Mat4 Placement(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    // Applied from right to left: the shape is scaled about its own origin, then turned, then
    // moved.
    return glm::translate(Mat4(1.0f), position) * glm::mat4_cast(rotation) *
           glm::scale(Mat4(1.0f), scale);
}

const StageProp& Pick(const std::vector<StageProp>& props, int totalWeight, Random& random) {
    // The ticket falls into one prop's share of the total. With weights 2, 0 and 3, tickets 0 and
    // 1 pick the first prop and 2 to 4 the third. Negative weights count as 0 here and in the
    // caller's total, and the two sums must stay alike.
    int ticket = random.Range(0, totalWeight);
    for (const StageProp& prop : props) {
        ticket -= std::max(prop.Weight, 0);
        if (ticket < 0) {
            return prop;
        }
    }
    // Reached only by a ticket not below the sum of the weights. The list must not be empty, which
    // a positive total ensures.
    return props.back();
}

// One road as the scattering sees it. The path is not owned and is used only while ScatterProps
// runs.
struct Road {
    PathCreator* Path;
    float HalfWidth;
};

}  // namespace

void StageScenery::Fields(FieldVisitor& v) {
    v("_stages", _stages);
    v("_grounds", _grounds);
}

void StageScenery::Awake() {
    if (_stages.empty()) {
        return;
    }
    int level = 0;
    _stage = 0;
    if (const Level* owner = GetWorld().FindFirstActive<Level>(); owner && owner->LevelData()) {
        level = owner->LevelData()->LevelNumber;
        _stage = owner->LevelData()->EnvironmentStageNumber;
    }
    // A number outside the list is pulled to the nearest entry: with 4 stages, 7 becomes 3 and -1
    // becomes 0. The list holds at least one entry here, so the upper bound is not negative.
    _stage = std::clamp(_stage, 0, static_cast<int>(_stages.size()) - 1);
    _seed = level;
    const StageLook* look = _stages[static_cast<size_t>(_stage)].get();
    // An empty slot still leaves Stage() and Seed() set, but nothing is dressed.
    if (look == nullptr) {
        return;
    }
    Recolor(*look);
    DressRoads(*look);
    ScatterProps(*look);
}

void StageScenery::Recolor(const StageLook& look) {
    RenderSettings& settings = GetWorld().Require<RenderSettings>();
    settings.SetFogColor(look.FogColor);
    settings.SetFogDensity(look.FogDensity);
    // The scene's own copy of its sky: recoloured in place, since others hold it to fade.
    if (!settings.SkyMaterial()) {
        auto sky = std::make_shared<Material>("Stage sky");
        sky->SetShader("Sky");
        settings.SetSkyMaterial(std::move(sky));
    }
    Material& sky = *settings.SkyMaterial();
    sky.SetColor(RenderSettings::SkyTopColor, look.SkyTop);
    sky.SetColor(RenderSettings::SkyHorizonColor, look.SkyHorizon);
    sky.SetColor(RenderSettings::SkyBottomColor, look.SkyBottom);
    for (const ObjectRef<Renderer>& ground : _grounds) {
        if (Renderer* renderer = ground.Get()) {
            // Changes a copy of the renderer's block and sets it back, so its other properties are
            // kept.
            MaterialProperties colour = renderer->PropertyBlock();
            colour.SetColor("_Color", look.GroundColor);
            renderer->SetPropertyBlock(colour);
        }
    }
}

void StageScenery::DressRoads(const StageLook& look) {
    _roadMaterial = std::make_shared<Material>("Stage road");
    _roadMaterial->SetShader("Road");
    _roadMaterial->SetColor("_Color", look.RoadColor);
    _roadMaterial->SetColor("_EdgeColor", look.EdgeColor);
    for (RoadMeshCreator* road : GetWorld().FindAll<RoadMeshCreator>(true)) {
        if (Renderer* renderer = road->GetComponent<Renderer>()) {
            renderer->SetSharedMaterial(_roadMaterial);
        }
    }
}

void StageScenery::ScatterProps(const StageLook& look) {
    int totalWeight = 0;
    for (const StageProp& prop : look.Props) {
        totalWeight += std::max(prop.Weight, 0);
    }
    // With a total of 0 there is nothing to pick, and a spacing of 0 or less would keep the walk
    // along the road from ever reaching its end.
    if (totalWeight <= 0 || look.PropSpacing <= 0.0f) {
        return;
    }
    // Gathered before any prop is placed, since each place is tested against all of these roads
    // and not just the one it belongs to.
    std::vector<Road> roads;
    for (RoadMeshCreator* road : GetWorld().FindAll<RoadMeshCreator>(true)) {
        if (auto* path = road->GetComponent<PathCreator>()) {
            roads.push_back({path, road->RoadWidth()});
        }
    }
    // The first ground still present sets the height of all props; without one, each keeps the
    // height worked out from its road.
    std::optional<float> groundHeight;
    for (const ObjectRef<Renderer>& ground : _grounds) {
        if (const Renderer* renderer = ground.Get()) {
            groundHeight = renderer->GetTransform().Position().y;
            break;
        }
    }
    // The distance counts across the ground only, so a road passing above or below keeps props
    // away too. With a half width of 2 and a reach of 1, a prop's centre must be at least 3.5 m
    // from the nearest point.
    auto clear = [&](const Vec3& at, float reach) {
        for (const Road& road : roads) {
            Vec3 nearest = road.Path->Path().GetClosestPointOnPath(at);
            const Vec2 apart(at.x - nearest.x, at.z - nearest.z);
            if (glm::length(apart) < road.HalfWidth + reach + RoadClearance) {
                return false;
            }
        }
        return true;
    };

    // A generator of the scenery's own: the same level always gets the same props.
    Random random(static_cast<uint64_t>(_seed) * 7919u + static_cast<uint64_t>(_stage) + 1u);
    // One mesh per colour and stretch of road, so stretches out of the picture are skipped.
    using Key = std::tuple<int, float, float, float, float, float, float>;
    // Sorted by key, so the batch objects are created by stretch and then by colour, in the same
    // order on each run.
    std::map<Key, Mesh> batches;
    const bool drawn = GetWorld().Drawn();
    int firstStretch = 0;
    for (const Road& road : roads) {
        const VertexPath& path = road.Path->Path();
        // Starts half a spacing in: at 7 m the places lie at 3.5, 10.5, 17.5 and so on, short of
        // the path's end.
        for (float d = look.PropSpacing * 0.5f; d < path.Length(); d += look.PropSpacing) {
            // Counts on from the earlier roads, so two roads never share a batch. On the first
            // road, 87.5 m falls in stretch 2.
            const int stretch = firstStretch + static_cast<int>(d / StretchLength);
            for (float side : {-1.0f, 1.0f}) {
                // Every draw is made whether or not the place stays empty, so one road's
                // props never shift another's.
                const bool empty = random.Range(0.0f, 1.0f) < look.EmptyShare;
                const float offset =
                    road.HalfWidth + random.Range(look.PropDistance.x, look.PropDistance.y);
                const float turn = random.Range(0.0f, 360.0f);
                const float size = random.Range(0.8f, 1.3f);
                const StageProp& prop = Pick(look.Props, totalWeight, random);
                if (empty) {
                    continue;
                }
                Vec3 at = path.GetPointAtDistance(d) + path.GetNormalAtDistance(d) * side * offset;
                // Tested after all five draws, so a rejected place uses up as many random numbers
                // as a kept one. The reach grows with the drawn size: 1.2 at size 1.3 counts as
                // 1.56.
                if (!clear(at, Reach(prop) * size)) {
                    continue;
                }
                // Set after the clearance test, so that the nearest road point is searched from
                // the road's own level.
                at.y = groundHeight.value_or(at.y);
                const Mat4 placed =
                    Placement(at, Rotation::FromEuler({0.0f, turn, 0.0f}), Vec3(size));
                for (const FigurePart& part : prop.Parts) {
                    const auto shape = PrimitiveMesh::GetCoarse(part.Shape);
                    // A part whose shape has no mesh is left out; the prop's other parts still
                    // stand.
                    if (!shape) {
                        continue;
                    }
                    const Key key{stretch,     part.Tint.R, part.Tint.G, part.Tint.B,
                                  part.Glow.R, part.Glow.G, part.Glow.B};
                    Mesh& batch = batches[key];
                    // The props are only seen: a world nobody draws keeps their objects and
                    // renderers (the same tree either way) but no vertices.
                    if (drawn) {
                        // The part is first placed within its prop, then the prop within the
                        // world.
                        Append(batch, *shape,
                               placed * Placement(part.Position, part.Rotation, part.Scale));
                    }
                }
            }
        }
        // Whole stretches plus one for the rest: a 100 m road uses 0 to 2, and the next road
        // starts at 3.
        firstStretch += static_cast<int>(path.Length() / StretchLength) + 1;
    }

    // Made even if every place was dropped. After the early return above there is no such object
    // and `_props` stays unset.
    SceneObject* props = GetWorld().CreateObject("Props", &GetObject());
    _props = props;
    // The props are laid out in world space.
    props->GetTransform().SetPosition(Vec3(0.0f));
    props->GetTransform().SetRotation(Quat(1.0f, 0.0f, 0.0f, 0.0f));
    int index = 0;
    for (auto& [key, mesh] : batches) {
        SceneObject* batch = GetWorld().CreateObject("Props" + std::to_string(index++), props);
        auto* renderer = batch->AddComponent<Renderer>();
        // Moves the vertices out of the map, which is not read again; the key stays intact for the
        // colours below.
        renderer->SetMesh(std::make_shared<const Mesh>(std::move(mesh)));
        MaterialProperties colour;
        // Elements 1 to 3 of the key are the tint and 4 to 6 the glow, while element 0 only splits
        // the batches. A change to the order in Key must be matched here.
        colour.SetColor("_Color", {std::get<1>(key), std::get<2>(key), std::get<3>(key), 1.0f});
        colour.SetColor("_EmissionColor",
                        {std::get<4>(key), std::get<5>(key), std::get<6>(key), 1.0f});
        renderer->SetPropertyBlock(colour);
    }
}

}  // namespace mr
