/*
 * Passes another source's input on, stretched to the window: from a screen 1080 wide to a window
 * 540 wide, x 200 becomes 100.
 */
#include "app/FittedInput.h"

namespace mr {

InputState FittedInput::Read(int64_t frame) {
    InputState state = _source->Read(frame);
    if (state.ScreenSize.x > 0.0f && state.ScreenSize.y > 0.0f) {
        const Vec2 scale = _window / state.ScreenSize;
        state.PointerPosition *= scale;
        for (Contact& contact : state.Contacts) {
            contact.Position *= scale;
        }
    }
    state.ScreenSize = _window;
    return state;
}

}  // namespace mr
