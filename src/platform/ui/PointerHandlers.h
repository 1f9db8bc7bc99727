#pragma once

#include "platform/math/MathTypes.h"

namespace mr {

// What a UI component learns about the primary pointer; positions in screen pixels.
struct PointerEvent {
    Vec2 Position{0.0f};
    // Where the pointer went down.
    Vec2 PressPosition{0.0f};
};

// Interfaces a UI component implements to hear the pointer. The UI system finds, from the
// topmost graphic under the pointer up through its ancestors, the first object with an
// active and enabled component that implements the interface, and tells every such
// component on that object.

// The pointer went down over this object.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

// The pointer that went down over this object came up, wherever it is now.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

// The pointer went down and came up over this same object.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

}  // namespace mr
