#include "platform/serialization/JsonText.h"

#include <fmt/format.h>

#include <fstream>

namespace mr {

std::string PlainJsonReason(const std::exception& error) {
    std::string_view what = error.what();
    if (what.starts_with("[json.exception.")) {
        if (size_t end = what.find("] "); end != std::string_view::npos) {
            what.remove_prefix(end + 2);
        }
    }
    return std::string(what);
}

Json ParseJsonText(std::string_view text) {
    auto limitDepth = [](int depth, Json::parse_event_t event, Json&) {
        if ((event == Json::parse_event_t::object_start ||
             event == Json::parse_event_t::array_start) &&
            depth >= MaxJsonDepth) {
            throw JsonTextError(
                fmt::format("nested deeper than {} levels of objects and arrays", MaxJsonDepth));
        }
        return true;
    };
    try {
        return Json::parse(text, limitDepth);
    } catch (const Json::exception& e) {
        // Syntax errors and numbers out of the range of a double ("1e400") alike.
        throw JsonTextError("not valid JSON: " + PlainJsonReason(e));
    }
}

Json ReadJsonFile(const std::filesystem::path& file, std::string_view what) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error(fmt::format("{}: cannot open the {}", file.string(), what));
    }
    // Read with a cap, so a device or a runaway file (/dev/zero) is refused instead of filling
    // memory.
    std::string text;
    char buffer[64 * 1024];
    while (in.read(buffer, sizeof(buffer)) || in.gcount() > 0) {
        text.append(buffer, static_cast<size_t>(in.gcount()));
        if (text.size() > MaxJsonFileBytes) {
            throw std::runtime_error(fmt::format("{}: the {} is larger than {} MB", file.string(),
                                                 what, MaxJsonFileBytes / (1024 * 1024)));
        }
    }
    if (in.bad()) {
        throw std::runtime_error(fmt::format("{}: cannot read the {}", file.string(), what));
    }
    try {
        return ParseJsonText(text);
    } catch (const JsonTextError& e) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), e.what()));
    }
}

}  // namespace mr
