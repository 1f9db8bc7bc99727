/*
 * Folds SDL mouse and finger events into a running state that Read turns into one InputState.
 * Handle converts positions as they arrive, using the sizes last given to SetSizes, so those must
 * be current before events are handed over; a position already stored is not rescaled by a later
 * resize.
 */
#include "render/WindowInput.h"

#include <algorithm>

namespace mr {

void WindowInput::SetSizes(Vec2 drawablePixels, Vec2 windowUnits) {
    _pixels = drawablePixels;
    _units = windowUnits;
}

Vec2 WindowInput::FromWindowUnits(int x, int y) const {
    // The divisor is held at 1 or more, so a window size of zero cannot divide by zero. With
    // 2560x1440 pixels over 1280x720 units the scale is 2, and the mouse at (100, 50) becomes
    // (200, 1340).
    const Vec2 scale = _pixels / glm::max(_units, Vec2(1.0f));
    return {static_cast<float>(x) * scale.x, _pixels.y - static_cast<float>(y) * scale.y};
}

Vec2 WindowInput::FromTouch(float x, float y) const {
    // SDL gives fingers in 0..1 of the window, from the top.
    return {x * _pixels.x, (1.0f - y) * _pixels.y};
}

void WindowInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            _pointer = FromWindowUnits(event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                _pointer = FromWindowUnits(event.button.x, event.button.y);
                _buttonDown = true;
                _pressSinceRead = true;
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                _pointer = FromWindowUnits(event.button.x, event.button.y);
                _buttonDown = false;
            }
            break;
        case SDL_FINGERDOWN:
            // Contact numbers count up from 1 and are not reused when a finger lifts, which leaves
            // 0 for the mouse.
            _fingers.push_back({event.tfinger.fingerId, _nextContact++,
                                FromTouch(event.tfinger.x, event.tfinger.y)});
            break;
        case SDL_FINGERMOTION:
            for (Finger& finger : _fingers) {
                if (finger.Id == event.tfinger.fingerId) {
                    finger.Position = FromTouch(event.tfinger.x, event.tfinger.y);
                }
            }
            break;
        case SDL_FINGERUP:
            std::erase_if(_fingers, [&](const Finger& finger) {
                return finger.Id == event.tfinger.fingerId;
            });
            break;
        default:
            break;
    }
}

InputState WindowInput::Read(int64_t /*frame*/) {
    InputState state;
    state.ScreenSize = _pixels;
    state.PointerPosition = _pointer;
    state.PointerDown = _buttonDown || _pressSinceRead;
    // Cleared only after PointerDown has used it; in the other order a click that began and ended
    // between two reads would vanish.
    _pressSinceRead = false;
    if (!_fingers.empty()) {
        for (const Finger& finger : _fingers) {
            state.Contacts.push_back({finger.Contact, finger.Position});
        }
    } else if (state.PointerDown) {
        state.Contacts.push_back({0, state.PointerPosition});
    }
    return state;
}

}  // namespace mr
