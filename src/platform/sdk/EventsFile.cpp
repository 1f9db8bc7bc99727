/*
 * Appends lines to a file or standard output, with a null _file as the single sign of failure that
 * turns later writes into no-ops.
 */
#include "platform/sdk/EventsFile.h"

#include <cerrno>
#include <cstring>

#include "platform/log/Log.h"

namespace mr {

EventsFile::EventsFile(const std::filesystem::path& path, std::string label)
    : _name(path.string()), _label(std::move(label)) {
    if (_name == "-") {
        // _ownsFile stays false, so standard output is never closed here.
        _file = stdout;
        return;
    }
    // With an error code the check returns false instead of throwing, and fopen then reports the
    // problem.
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        Fail("it is a folder");
        return;
    }
    _file = std::fopen(_name.c_str(), "a");
    _ownsFile = _file != nullptr;
    if (_file == nullptr) {
        Fail(std::strerror(errno));
    }
}

EventsFile::~EventsFile() {
    if (_ownsFile && _file != nullptr) {
        std::fclose(_file);
    }
}

void EventsFile::WriteLine(const std::string& line) {
    if (_file == nullptr) {
        return;
    }
    errno = 0;
    const bool written = std::fputs(line.c_str(), _file) >= 0 && std::fputc('\n', _file) != EOF &&
                         std::fflush(_file) == 0;
    if (!written) {
        // Saved before fclose, which may change errno.
        const int code = errno;
        if (_ownsFile) {
            std::fclose(_file);
        }
        // Also keeps the destructor from closing the file twice.
        _file = nullptr;
        Fail(code != 0 ? std::strerror(code) : "write failed");
    }
}

void EventsFile::Fail(const std::string& what) {
    Log::Warning("{} '{}' cannot be written ({}); the game goes on without it", _label, _name,
                 what);
}

}  // namespace mr
