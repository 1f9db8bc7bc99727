#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace mr {

// The debug log. Lines go to stderr through spdlog; tests and tools can listen to them.
class Log {
public:
    enum class Level { Debug, Info, Warning, Error };

    static void Write(Level level, std::string_view message);

    template <class... Args>
    static void Debug(fmt::format_string<Args...> f, Args&&... args) {
        Write(Level::Debug, fmt::format(f, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Info(fmt::format_string<Args...> f, Args&&... args) {
        Write(Level::Info, fmt::format(f, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> f, Args&&... args) {
        Write(Level::Warning, fmt::format(f, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> f, Args&&... args) {
        Write(Level::Error, fmt::format(f, std::forward<Args>(args)...));
    }

    // Lines below this level are dropped (the headless host keeps stderr quiet by default).
    static void SetMinimumLevel(Level level);
};

// Records every log line written while it lives (nested captures each see every line).
class LogCapture {
public:
    struct Line {
        Log::Level Level;
        std::string Text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return _lines; }
    bool Contains(std::string_view text) const;

private:
    friend class Log;
    std::vector<Line> _lines;
};

}  // namespace mr
