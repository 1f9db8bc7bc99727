#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

namespace mr {

// The events file of a run: JSON lines appended to a file ("-" is standard output), each
// flushed as it is written so a killed run keeps every line before it. A file that cannot be
// opened or written (a folder, read-only, a full disk) is reported once as a warning, and the
// game goes on without it: later lines are dropped quietly.
class EventsFile {
public:
    // `label` names the file in the warning (a recording uses this class too).
    explicit EventsFile(const std::filesystem::path& path, std::string label = "events file");
    ~EventsFile();
    EventsFile(const EventsFile&) = delete;
    EventsFile& operator=(const EventsFile&) = delete;

    void WriteLine(const std::string& line);
    // False once the file has failed (or could not be opened).
    bool Ok() const { return _file != nullptr; }

private:
    void Fail(const std::string& what);

    std::string _name;
    std::string _label;
    std::FILE* _file = nullptr;
    bool _ownsFile = false;
};

}  // namespace mr
