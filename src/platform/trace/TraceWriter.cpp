/*
 * Turns frame ends and game events into text lines for the output function. Both paths test
 * Enabled first, because Write calls the output without a check of its own, and both collect their
 * keys in a fresh TraceLine.
 */
#include "platform/trace/TraceWriter.h"

#include "platform/core/World.h"

namespace mr {

Subscription TraceWriter::AddKeys(const Object* owner, std::function<void(TraceLine&)> provider) {
    return _providers.Connect(owner, std::move(provider));
}

void TraceWriter::FrameEnded() {
    const int64_t frame = _world.GetTime().FrameCount();
    if (!Enabled() || frame % SampleInterval != 0) {
        return;
    }
    TraceLine keys;
    _providers.Raise(keys);
    // No space is added after the frame number, since the key text brings its own.
    Write("t " + std::to_string(frame) + keys.Text());
}

void TraceWriter::WriteEvent(std::string_view name, const std::function<void(TraceLine&)>& fill) {
    if (!Enabled()) {
        return;
    }
    TraceLine keys;
    if (fill) {
        fill(keys);
    }
    Write("e " + std::to_string(_world.GetTime().FrameCount()) + " " + std::string(name) +
          keys.Text());
}

}  // namespace mr
