#pragma once

#include <string>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"

namespace mr::test {

// A display object under `parent` with a bar and a number among its children and a display
// component of type T; created inactive and activated once complete, as a scene builds it.
template <class T>
T* AddHealthDisplay(World& world, SceneObject* parent, const std::string& name = "Display") {
    SceneObject* root = world.CreateObject(name, parent);
    root->SetActive(false);
    root->AddComponent<RectTransform>();
    SceneObject* bar = world.CreateObject("Bar", root);
    bar->AddComponent<RectTransform>();
    bar->AddComponent<Slider>();
    SceneObject* value = world.CreateObject("Value", root);
    value->AddComponent<RectTransform>();
    value->AddComponent<TextLabel>();
    T* display = root->AddComponent<T>();
    root->SetActive(true);
    return display;
}

}  // namespace mr::test
