#pragma once

#include <SDL.h>

#include <vector>

#include "platform/input/IInputSource.h"

namespace mr {

// The window's devices as the world's input source. The window loop hands it every SDL
// event; the Input system reads it once per frame. The left mouse button is the primary
// pointer; fingers (SDL touch events) are contacts, and a held mouse button is finger 0 when
// no finger is down, as a phone would report it. Positions are in drawable pixels with the
// origin bottom left (SDL counts from the top).
class WindowInput final : public IInputSource {
public:
    // The drawable size in pixels and the window size in SDL's units (they differ on high
    // density screens); mouse positions arrive in window units.
    void SetSizes(Vec2 drawablePixels, Vec2 windowUnits);
    void Handle(const SDL_Event& event);

    // A press and release between two reads still shows as one frame down and the next up,
    // so a quick click is never lost.
    InputState Read(int64_t frame) override;

private:
    struct Finger {
        SDL_FingerID Id;
        int Contact;
        Vec2 Position;
    };

    Vec2 FromWindowUnits(int x, int y) const;
    Vec2 FromTouch(float x, float y) const;

    Vec2 _pixels{1280.0f, 720.0f};
    Vec2 _units{1280.0f, 720.0f};
    Vec2 _pointer{0.0f};
    bool _buttonDown = false;
    bool _pressSinceRead = false;
    std::vector<Finger> _fingers;
    int _nextContact = 1;
};

}  // namespace mr
