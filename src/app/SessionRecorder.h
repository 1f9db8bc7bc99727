#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/input/IInputSource.h"

namespace mr {

class EventsFile;

// Records the pointer a session's game sees as an input script that `headless --input`
// plays back: the `header` line first (the screen and what the session was played with),
// then one line whenever the pointer's position or button changes, with the frame it changed
// in. Lines are flushed as they are written; a file that cannot be written is reported once
// and the session goes on unrecorded.
class SessionRecorder final : public IInputSource {
public:
    // `screen` is the size the header names; positions are clamped into it.
    SessionRecorder(std::unique_ptr<IInputSource> source, const std::filesystem::path& file,
                    const std::string& header, Vec2 screen);
    ~SessionRecorder() override;

    InputState Read(int64_t frame) override;

private:
    std::unique_ptr<IInputSource> _source;
    std::unique_ptr<EventsFile> _file;
    Vec2 _screen;
    // What the script says before its first line: up at the origin.
    Vec2 _position{0.0f};
    bool _down = false;
};

}  // namespace mr
