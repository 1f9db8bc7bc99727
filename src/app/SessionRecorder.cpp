/*
 * Passes the input of the wrapped source through unchanged and writes its pointer changes to a
 * file. Read compares the clamped position with the last one written, so a pointer moving outside
 * the screen adds no line while its clamped point stays the same.
 */
#include "app/SessionRecorder.h"

#include <algorithm>

#include "platform/sdk/EventsFile.h"
#include "platform/serialization/JsonFloat.h"

namespace mr {

SessionRecorder::SessionRecorder(std::unique_ptr<IInputSource> source,
                                 const std::filesystem::path& file, const std::string& header,
                                 Vec2 screen)
    : _source(std::move(source)),
      _file(std::make_unique<EventsFile>(file, "session recording")),
      _screen(screen) {
    _file->WriteLine(header);
}

// Defined here, where EventsFile is complete; the header only declares it, and unique_ptr needs
// the full type to delete it.
SessionRecorder::~SessionRecorder() = default;

InputState SessionRecorder::Read(int64_t frame) {
    InputState state = _source->Read(frame);
    const Vec2 position(std::clamp(state.PointerPosition.x, 0.0f, _screen.x),
                        std::clamp(state.PointerPosition.y, 0.0f, _screen.y));
    if (position != _position || state.PointerDown != _down) {
        _position = position;
        _down = state.PointerDown;
        Json line = Json::object();
        line["frame"] = frame;
        line["x"] = FloatToJson(position.x);
        line["y"] = FloatToJson(position.y);
        line["down"] = _down;
        _file->WriteLine(line.dump());
    }
    return state;
}

}  // namespace mr
