/*
 * Connects the button on its own object to a reload of the active scene. Awake finds the button,
 * and the enabled listener then calls `ListenToClicks` to make the connection.
 */
#include "movement/demo/RestartButton.h"

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/scene/TypeRegistry.h"

namespace mr {

MR_REGISTER_COMPONENT(RestartButton);

void RestartButton::Awake() {
    _selfButton = &RequireComponent<Button>();
}

void RestartButton::ListenToClicks(SubscriptionSet& subscriptions) {
    // If the button no longer exists, nothing is connected.
    if (Button* button = _selfButton.Get()) {
        subscriptions += button->OnClick.Connect(this, &RestartButton::Restart);
    }
}

void RestartButton::Restart() {
    World& world = GetWorld();
    int index = world.ActiveSceneIndex();
    if (index < 0) {
        // A scene opened from a file has no build index to reload by.
        Log::Error(
            "RestartButton on \"{}\": scene \"{}\" is not in the scene list, so it cannot "
            "be reloaded by build index",
            GetObject().Path(), world.ActiveSceneName());
        return;
    }
    // Only a request, so the click handler can return before the scene is replaced.
    world.RequestSceneLoad(index);
}

}  // namespace mr
