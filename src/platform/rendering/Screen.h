#pragma once

#include <stdexcept>
#include <string>

#include "platform/core/WorldSystem.h"
#include "platform/math/MathTypes.h"

namespace mr {

// The size of the screen the world is shown on, in pixels (origin bottom left). The window
// sets it from its drawable size, headless runs from the input script; UI layout and camera
// aspect read it. A phone in portrait until told otherwise.
class Screen final : public WorldSystem {
public:
    static constexpr Vec2 DefaultSize{1080.0f, 1920.0f};

    explicit Screen(World&) {}

    Vec2 Size() const { return _size; }
    float Width() const { return _size.x; }
    float Height() const { return _size.y; }
    float Aspect() const { return _size.x / _size.y; }
    // Throws std::invalid_argument unless both sides are positive.
    void SetSize(Vec2 size) {
        if (!(size.x > 0.0f) || !(size.y > 0.0f)) {
            throw std::invalid_argument("screen size must be positive: " + std::to_string(size.x) +
                                        " x " + std::to_string(size.y));
        }
        _size = size;
    }

private:
    Vec2 _size = DefaultSize;
};

}  // namespace mr
