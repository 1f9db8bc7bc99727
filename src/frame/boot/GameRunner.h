#pragma once

#include "platform/core/Component.h"

namespace mr {

// The boot scene's component. When created it makes sure a saved game exists (loading it or
// creating a new one), saves it, requests the scene of the saved level and reports the app
// open to the app-metrics SDK. It registers nothing: what it creates ends with the boot scene.
class GameRunner : public Component {
    MR_COMPONENT(GameRunner)

protected:
    void Awake() override;
};

}  // namespace mr
