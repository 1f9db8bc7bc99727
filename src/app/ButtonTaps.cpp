/*
 * Gives an input script a callback that turns a button's name into a point on the script's own
 * screen.
 */
#include "app/ButtonTaps.h"

#include "platform/core/World.h"
#include "platform/input/InputScript.h"
#include "platform/ui/UISystem.h"

namespace mr {

void ConnectButtonTaps(World& world, IInputSource* source, Vec2 shownOn) {
    auto* script = dynamic_cast<InputScript*>(source);
    if (script == nullptr) {
        return;
    }
    const Vec2 scriptScreen = script->ScreenSize();
    // A script screen 1080 wide shown on a UI 540 wide gives a factor of 2, so a centre at x 100
    // becomes 200.
    const Vec2 toScript =
        shownOn.x > 0.0f && shownOn.y > 0.0f ? scriptScreen / shownOn : Vec2(1.0f);
    script->SetTapResolver([&world, toScript](const std::string& name) -> std::optional<Vec2> {
        std::optional<Vec2> centre = world.Require<UISystem>().ButtonCentre(name);
        if (centre) {
            *centre *= toScript;
        }
        return centre;
    });
}

}  // namespace mr
