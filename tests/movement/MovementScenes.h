#pragma once

#include <string>

#include "movement/MovementSystem.h"
#include "platform/paths/PathTestScenes.h"
#include "platform/serialization/JsonFields.h"

namespace mr::test {

constexpr float Frame60 = 1.0f / 60.0f;

// A road object: path, road surface of half-width `width`, and the road segment.
inline RoadSegment* AddRoad(World& world, const std::string& name, BezierPath bezier,
                            float width = 3.0f, bool autoMoveForward = true,
                            Vec3 position = Vec3(0.0f)) {
    PathCreator* path = AddPath(world, name, std::move(bezier), position);
    SceneObject& object = path->GetObject();
    object.AddComponent<RoadMeshCreator>()->SetRoadWidth(width);
    auto* road = object.AddComponent<RoadSegment>();
    road->SetAutoMoveForward(autoMoveForward);
    return road;
}

// A transition object without a trigger (tests call `Transit` themselves).
inline TransitionSegment* AddTransition(World& world, const std::string& name, BezierPath bezier,
                                        float width) {
    PathCreator* path = AddPath(world, name, std::move(bezier));
    auto* transition = path->GetObject().AddComponent<TransitionSegment>();
    // The width is scene data; set it the way a scene file does.
    Json fields = {{"_width", width}};
    LoadContext context;
    LoadFields(*transition, fields, context);
    return transition;
}

// The runner: an object at `position` with a movement system using `options`.
inline MovementSystem* AddRunner(World& world, Vec3 position, MovementOptions options) {
    SceneObject* object = world.CreateObject("Runner");
    object->GetTransform().SetPosition(position);
    auto* movement = object->AddComponent<MovementSystem>();
    movement->Options() = options;
    return movement;
}

}  // namespace mr::test
