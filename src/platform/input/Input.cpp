/*
 * Derives the pointer's press and release edges and the phase of each finger by comparing this
 * frame's raw state with what was kept from the last. SampleInput reads the source, passes a known
 * size to the Screen and hands the contacts to TrackTouches. A second call with the same state in
 * one frame would wipe the edges.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/core/World.h"
#include "platform/rendering/Screen.h"

namespace mr {

const Touch& Input::GetTouch(int index) const {
    if (index < 0 || index >= TouchCount()) {
        throw std::out_of_range("touch index " + std::to_string(index) + " out of range (" +
                                std::to_string(TouchCount()) + " touches)");
    }
    return _touches[static_cast<size_t>(index)];
}

void Input::SampleInput() {
    InputState state;
    if (_source) {
        // Read counts frames from 0, so one is taken off the world's count.
        state = _source->Read(_world.GetTime().FrameCount() - 1);
    } else {
        // Keeps the last position while PointerDown stays false, so removing the source mid-press
        // still gives a release.
        state.PointerPosition = _pointerPosition;
    }
    if (state.ScreenSize.x > 0.0f && state.ScreenSize.y > 0.0f) {
        _world.Require<Screen>().SetSize(state.ScreenSize);
    }
    // Both edges compare with the previous frame's _held, so it is updated only after them.
    _pressed = state.PointerDown && !_held;
    _released = !state.PointerDown && _held;
    _held = state.PointerDown;
    _pointerPosition = state.PointerPosition;
    TrackTouches(state.Contacts);
}

void Input::TrackTouches(const std::vector<Contact>& contacts) {
    // Fingers that ended last frame are gone now.
    std::erase_if(_touches, [](const Touch& t) { return t.Phase == TouchPhase::Ended; });
    auto find = [&](int id) {
        return std::find_if(contacts.begin(), contacts.end(),
                            [&](const Contact& c) { return c.Id == id; });
    };
    for (Touch& touch : _touches) {
        auto contact = find(touch.FingerId);
        if (contact == contacts.end()) {
            touch.Phase = TouchPhase::Ended;
            touch.DeltaPosition = Vec2(0.0f);
            continue;
        }
        // Taken before Position is overwritten: from (100, 50) to (103, 50) gives (3, 0) and
        // Moved.
        touch.DeltaPosition = contact->Position - touch.Position;
        touch.Position = contact->Position;
        touch.Phase =
            touch.DeltaPosition == Vec2(0.0f) ? TouchPhase::Stationary : TouchPhase::Moved;
    }
    for (const Contact& contact : contacts) {
        bool tracked = std::any_of(_touches.begin(), _touches.end(), [&](const Touch& t) {
            return t.FingerId == contact.Id && t.Phase != TouchPhase::Ended;
        });
        if (tracked) {
            continue;
        }
        // A finger that Ended this frame is still in the list, so a new one waits until the next
        // frame.
        if (!_multiTouch && !_touches.empty()) {
            continue;
        }
        _touches.push_back({contact.Id, TouchPhase::Began, contact.Position, Vec2(0.0f)});
    }
}

}  // namespace mr
