#include "platform/serialization/JsonText.h"

#include <fmt/format.h>

#include <fstream>
#include <optional>

#include "platform/serialization/PlainJsonReader.h"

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

namespace {

// The library's own tree builder with a cap on nesting, counted as each object or array opens.
// (A filtering callback could count too, but the library's callback parser keeps extra state
// for every value and reads the game's data files about half as fast.)
class DepthLimitedReader : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    explicit DepthLimitedReader(Json& result) : json_sax_dom_parser(result, true) {}

    bool start_object(std::size_t size) {
        Open();
        return json_sax_dom_parser::start_object(size);
    }
    bool end_object() {
        --_open;
        return json_sax_dom_parser::end_object();
    }
    bool start_array(std::size_t size) {
        Open();
        return json_sax_dom_parser::start_array(size);
    }
    bool end_array() {
        --_open;
        return json_sax_dom_parser::end_array();
    }

private:
    void Open() {
        if (_open >= MaxJsonDepth) {
            throw JsonTextError(
                fmt::format("nested deeper than {} levels of objects and arrays", MaxJsonDepth));
        }
        ++_open;
    }

    int _open = 0;  // objects and arrays open around the next value
};

}  // namespace

Json ParseJsonText(std::string_view text) {
    // The game's own files take the quick reader; whatever it gives up on (anything unusual,
    // every error) goes through the library, so results and messages are the library's.
    if (std::optional<Json> plain = ReadPlainJson(text, MaxJsonDepth)) {
        return std::move(*plain);
    }
    Json result;
    DepthLimitedReader reader(result);
    try {
        Json::sax_parse(text, &reader);
    } catch (const Json::exception& e) {
        // Syntax errors and numbers out of the range of a double ("1e400") alike.
        throw JsonTextError("not valid JSON: " + PlainJsonReason(e));
    }
    return result;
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
