#pragma once

#include <memory>

#include "platform/input/IInputSource.h"

namespace mr {

// Shows another input source's screen on the window: positions are scaled from the source's
// screen size to the window's, and the window's size is reported, so a script written for
// a phone screen presses the same buttons on a window of any size.
class FittedInput final : public IInputSource {
public:
    FittedInput(std::unique_ptr<IInputSource> source, Vec2 windowSize)
        : _source(std::move(source)), _window(windowSize) {}

    InputState Read(int64_t frame) override;

private:
    std::unique_ptr<IInputSource> _source;
    Vec2 _window;
};

}  // namespace mr
