#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/MathTypes.h"

namespace mr {

// One finger on the screen as the device reports it; `Id` stays the same while it is down.
struct Contact {
    int Id = 0;
    Vec2 Position{0.0f};
};

// The raw state of the input devices in one frame; positions in screen pixels, origin bottom
// left.
struct InputState {
    // Zero: the source does not know; the screen keeps its size.
    Vec2 ScreenSize{0.0f};
    Vec2 PointerPosition{0.0f};
    bool PointerDown = false;
    // The fingers down this frame, in the device's order.
    std::vector<Contact> Contacts;
};

// Where the world's input comes from: the window's devices, or a script in headless runs.
// `Read` is called once per frame, before Update, with the world's frame index (0 for the
// first frame the world runs).
class IInputSource {
public:
    virtual ~IInputSource() = default;
    virtual InputState Read(int64_t frame) = 0;
};

}  // namespace mr
