/*
 * Sends each message first to the live captures and then, if its level is high enough, to a stderr
 * logger made on first use. The captures, the level and the logger are function-local statics
 * shared by the whole process, with no locking here.
 */
#include "platform/log/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>

namespace mr {
namespace {

std::vector<LogCapture*>& Captures() {
    // Holds plain pointers it does not own; each LogCapture adds itself and takes itself out when
    // destroyed.
    static std::vector<LogCapture*> captures;
    return captures;
}

Log::Level& MinimumLevel() {
    static Log::Level level = Log::Level::Debug;
    return level;
}

spdlog::logger& Logger() {
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto l = spdlog::stderr_color_st("monster-runner");
        l->set_pattern("[%l] %v");
        // spdlog starts a logger at info, which would drop Debug lines.
        l->set_level(spdlog::level::debug);
        return l;
    }();
    return *logger;
}

}  // namespace

void Log::Write(Level level, std::string_view message) {
    // Runs before the level check, so captures also get lines that stderr does not show.
    for (LogCapture* capture : Captures()) {
        capture->_lines.push_back({level, std::string(message)});
    }
    if (level < MinimumLevel()) {
        return;
    }
    switch (level) {
        case Level::Debug:
            // Passed as an argument because braces in the message would otherwise be read as a
            // format.
            Logger().debug("{}", message);
            break;
        case Level::Info:
            Logger().info("{}", message);
            break;
        case Level::Warning:
            Logger().warn("{}", message);
            break;
        case Level::Error:
            Logger().error("{}", message);
            break;
    }
}

void Log::SetMinimumLevel(Level level) {
    MinimumLevel() = level;
}

LogCapture::LogCapture() {
    Captures().push_back(this);
}

LogCapture::~LogCapture() {
    auto& all = Captures();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

bool LogCapture::Contains(std::string_view text) const {
    // Searches line by line, so text split over two messages is not found.
    return std::any_of(_lines.begin(), _lines.end(),
                       [&](const Line& l) { return l.Text.find(text) != std::string::npos; });
}

}  // namespace mr
