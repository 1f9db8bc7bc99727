#pragma once

#include <memory>
#include <vector>

#include "platform/core/WorldSystem.h"
#include "platform/input/IInputSource.h"
#include "platform/input/Touch.h"
#include "platform/math/MathTypes.h"

namespace mr {

class World;

// The world's input, sampled once per frame before Update from its source: the primary
// pointer (the mouse, or on a touch screen the first finger) and the fingers with their
// phases. Without a source the pointer is up and there are no touches.
class Input final : public WorldSystem {
public:
    explicit Input(World& world) : _world(world) {}

    // Takes the source for the rest of the world's life (or until replaced; null: none).
    void SetSource(std::unique_ptr<IInputSource> source) { _source = std::move(source); }
    IInputSource* Source() const { return _source.get(); }

    Vec2 PointerPosition() const { return _pointerPosition; }
    // Went down this frame; `PointerHeld` is true in that frame too.
    bool PointerPressedThisFrame() const { return _pressed; }
    bool PointerHeld() const { return _held; }
    // Went up this frame; `PointerHeld` is already false.
    bool PointerReleasedThisFrame() const { return _released; }

    // Fingers of this frame, oldest first; a finger that lifted is still counted, with phase
    // Ended, in the frame it lifts.
    int TouchCount() const { return static_cast<int>(_touches.size()); }
    // Throws std::out_of_range for an index outside [0, TouchCount()).
    const Touch& GetTouch(int index) const;

    // Off: only one finger is reported, the first one down; others are ignored until no
    // finger is tracked. On by default.
    bool MultiTouchEnabled() const { return _multiTouch; }
    void SetMultiTouchEnabled(bool enabled) { _multiTouch = enabled; }

    void SampleInput() override;

private:
    void TrackTouches(const std::vector<Contact>& contacts);

    World& _world;
    std::unique_ptr<IInputSource> _source;
    Vec2 _pointerPosition{0.0f};
    bool _pressed = false;
    bool _held = false;
    bool _released = false;
    bool _multiTouch = true;
    std::vector<Touch> _touches;
};

}  // namespace mr
