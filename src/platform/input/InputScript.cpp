/*
 * Parses a script of JSON lines into keys sorted by frame and answers, for a given frame, what the
 * pointer does. Parse reads line by line: the optional screen line sets the size that later
 * positions are checked against, and the other lines become keys. The line helpers throw
 * std::invalid_argument with the reason alone, and Parse adds the script's name and line number.
 * Read then looks up the key in force; a tap gets its position only there, through the resolver,
 * which must be set before the first tap is due.
 */
#include "platform/input/InputScript.h"

#include <algorithm>
#include <fstream>
#include <istream>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/serialization/JsonText.h"

namespace mr {
namespace {

// A pointer line is about 50 characters; a longer one is not an input script (a binary file,
// /dev/zero), and reading on would fill memory.
constexpr size_t MaxLineLength = 4096;

// std::getline with a length cap; false at the end of the input.
bool ReadLine(std::istream& in, std::string& line, int lineNumber, const std::string& name) {
    // The last line needs no newline. Input that ends in a newline yields one more, empty line,
    // which Parse skips as blank.
    line.clear();
    // The true keeps leading whitespace, so an empty line is not swallowed and line numbers stay
    // right.
    std::istream::sentry ready(in, true);
    if (!ready) {
        return false;
    }
    std::streambuf* buffer = in.rdbuf();
    for (;;) {
        int c = buffer->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            // sbumpc goes past the stream's own state, so the end is marked by hand; without it
            // the sentry would succeed again and Parse would loop forever.
            in.setstate(std::ios::eofbit);
            return true;
        }
        if (c == '\n') {
            return true;
        }
        // Tested after the newline and before the append: 4096 characters pass, the 4097th throws.
        if (line.size() == MaxLineLength) {
            throw std::runtime_error(fmt::format("{}: line {}: longer than {} characters", name,
                                                 lineNumber, MaxLineLength));
        }
        line.push_back(static_cast<char>(c));
    }
}

// Reads one line's members; throws std::invalid_argument with what is wrong.
class LineReader {
public:
    explicit LineReader(const Json& line) : _line(line) {}

    const Json& Member(const char* name) const {
        auto it = _line.find(name);
        if (it == _line.end()) {
            throw std::invalid_argument(fmt::format("missing \"{}\"", name));
        }
        return *it;
    }
    float Number(const char* name) const {
        const Json& value = Member(name);
        if (!value.is_number()) {
            throw std::invalid_argument(fmt::format("\"{}\" must be a number", name));
        }
        return value.get<float>();
    }

private:
    // Only a reference, so the parsed line must outlive the reader.
    const Json& _line;
};

// Each branch tests name and type together, so a known name with a wrong type falls through to the
// "wrong type" branch: "seed": -1 is not unsigned and ends there. Members that are absent keep
// their empty defaults.
InputScript::Session ReadSession(const Json& line) {
    InputScript::Session session;
    for (const auto& [name, value] : line.items()) {
        if (name == "screen") {
            continue;
        }
        if (name == "seed" && value.is_number_unsigned()) {
            session.Seed = value.get<uint64_t>();
        } else if (name == "date" && value.is_string()) {
            session.Date = value.get<std::string>();
        } else if (name == "ads" && value.is_string()) {
            session.Ads = value.get<std::string>();
        } else if (name == "scenes" && value.is_string()) {
            session.Scenes = value.get<std::string>();
        } else if (name == "store" && value.is_object()) {
            // Goes through text to get from Json to ordered_json.
            session.Store = nlohmann::ordered_json::parse(value.dump());
        } else if (name == "seed" || name == "date" || name == "ads" || name == "scenes" ||
                   name == "store") {
            throw std::invalid_argument(fmt::format("\"{}\" has the wrong type", name));
        } else {
            throw std::invalid_argument(
                fmt::format("unknown member \"{}\" in the screen line", name));
        }
    }
    return session;
}

// Needs a line that has "screen", since operator[] on a const object does not add a missing
// member; Parse checks this first.
Vec2 ReadScreen(const Json& line) {
    const Json& size = line["screen"];
    // The array and its length are tested before the elements are touched. [1080, 1920] passes,
    // while [1080.5, 1920] and [0, 1920] are refused.
    bool valid = size.is_array() && size.size() == 2 && size[0].is_number_integer() &&
                 size[1].is_number_integer() && size[0].get<int64_t>() > 0 &&
                 size[1].get<int64_t>() > 0;
    if (!valid) {
        throw std::invalid_argument("\"screen\" must be [width, height] in whole pixels above 0");
    }
    return {size[0].get<float>(), size[1].get<float>()};
}

// Refuses other members, so a line that mixes "tap" with "x" or "down" is an error instead of
// having half of it ignored. Position stays at (0, 0) until ResolveTap fills it in.
InputScript::Key ReadTap(const Json& line) {
    for (const auto& [name, value] : line.items()) {
        if (name != "frame" && name != "tap") {
            throw std::invalid_argument(fmt::format(
                "unknown member \"{}\" (a tap line holds \"frame\" and \"tap\")", name));
        }
    }
    LineReader reader(line);
    const Json& frame = reader.Member("frame");
    if (!frame.is_number_integer() || frame.get<int64_t>() < 0) {
        throw std::invalid_argument("\"frame\" must be a whole number from 0 up");
    }
    const Json& tap = reader.Member("tap");
    if (!tap.is_string() || tap.get<std::string>().empty()) {
        throw std::invalid_argument("\"tap\" must be the name of a button");
    }
    InputScript::Key key;
    key.Frame = frame.get<int64_t>();
    key.Tap = tap.get<std::string>();
    // Read narrows this to the tap's own frame.
    key.Down = true;
    return key;
}

InputScript::Key ReadKey(const Json& line, Vec2 screen) {
    if (line.contains("tap")) {
        return ReadTap(line);
    }
    for (const auto& [name, value] : line.items()) {
        if (name != "frame" && name != "x" && name != "y" && name != "down") {
            throw std::invalid_argument(fmt::format("unknown member \"{}\"", name));
        }
    }
    LineReader reader(line);
    const Json& frame = reader.Member("frame");
    if (!frame.is_number_integer() || frame.get<int64_t>() < 0) {
        throw std::invalid_argument("\"frame\" must be a whole number from 0 up");
    }
    InputScript::Key key;
    key.Frame = frame.get<int64_t>();
    key.Position = {reader.Number("x"), reader.Number("y")};
    const Json& down = reader.Member("down");
    if (!down.is_boolean()) {
        throw std::invalid_argument("\"down\" must be true or false");
    }
    key.Down = down.get<bool>();
    // Both edges count as inside: x = 1080 is accepted on a screen 1080 wide.
    auto inside = [](float v, float size) { return v >= 0.0f && v <= size; };
    if (!inside(key.Position.x, screen.x) || !inside(key.Position.y, screen.y)) {
        throw std::invalid_argument(fmt::format("position ({}, {}) is outside the {} x {} screen",
                                                key.Position.x, key.Position.y, screen.x,
                                                screen.y));
    }
    return key;
}

}  // namespace

std::unique_ptr<InputScript> InputScript::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        throw std::runtime_error(file.string() + ": cannot open");
    }
    return Parse(in, file.string());
}

std::unique_ptr<InputScript> InputScript::Parse(std::istream& in, const std::string& name) {
    // The constructor is private, which std::make_unique could not call.
    std::unique_ptr<InputScript> script(new InputScript());
    script->_name = name;
    std::string text;
    int lineNumber = 0;
    bool first = true;
    while (ReadLine(in, text, lineNumber + 1, name)) {
        ++lineNumber;
        // The carriage return is listed so that blank lines with Windows line endings count as
        // blank. Skipping here also leaves `first` set, so blank lines may come before the screen
        // line.
        if (text.find_first_not_of(" \t\r") == std::string::npos) {
            continue;
        }
        try {
            Json line;
            try {
                // The inner try turns the library's errors into std::invalid_argument, so the
                // outer catch can add the name and line to them too. parse_error derives from
                // exception and has to be caught first.
                line = Json::parse(text);
            } catch (const Json::parse_error& e) {
                throw std::invalid_argument(
                    fmt::format("not valid JSON (at character {})", e.byte));
            } catch (const Json::exception& e) {
                // A number beyond the range of a double ("1e400").
                throw std::invalid_argument("not valid JSON: " + PlainJsonReason(e));
            }
            if (!line.is_object()) {
                throw std::invalid_argument("expected a JSON object");
            }
            if (line.contains("screen")) {
                if (!first) {
                    throw std::invalid_argument("the screen line must be the first line");
                }
                script->_screen = ReadScreen(line);
                script->_session = ReadSession(line);
            } else {
                Key key = ReadKey(line, script->_screen);
                // Kept for errors that come later, when a tap's button is not found or the next
                // key comes too soon.
                key.Line = lineNumber;
                if (!script->_keys.empty()) {
                    const Key& previous = script->_keys.back();
                    // Strictly growing frames keep _keys sorted without duplicates, which the
                    // binary search in Read depends on.
                    if (key.Frame <= previous.Frame) {
                        throw std::invalid_argument(
                            fmt::format("frame {} is not after the previous frame {}", key.Frame,
                                        previous.Frame));
                    }
                    // A tap at frame 12 is released in frame 13, so the next key may come at 14 at
                    // the earliest; one at 13 would take the place of the release.
                    if (!previous.Tap.empty() && key.Frame <= previous.Frame + 1) {
                        throw std::invalid_argument(fmt::format(
                            "frame {} is not after the release of the tap of line {} at frame {}",
                            key.Frame, previous.Line, previous.Frame + 1));
                    }
                }
                script->_keys.push_back(key);
            }
        } catch (const std::invalid_argument& e) {
            throw std::runtime_error(fmt::format("{}: line {}: {}", name, lineNumber, e.what()));
        }
        first = false;
    }
    return script;
}

// Works on the key stored in _keys, so the button is looked up once and the release stays at the
// same point even if the button has moved or gone. Having no resolver fails in the same way as an
// unknown name.
void InputScript::ResolveTap(Key& key) {
    std::optional<Vec2> position;
    if (_tapResolver) {
        position = _tapResolver(key.Tap);
    }
    if (!position) {
        throw std::runtime_error(fmt::format("{}: line {}: no active button \"{}\" in the scene",
                                             _name, key.Line, key.Tap));
    }
    key.Position = *position;
    key.TapResolved = true;
}

InputState InputScript::Read(int64_t frame) {
    InputState state;
    state.ScreenSize = _screen;
    // The last key at or before this frame.
    auto after = std::upper_bound(_keys.begin(), _keys.end(), frame,
                                  [](int64_t f, const Key& k) { return f < k.Frame; });
    // Before the first key there is nothing to step back to, and the default state stands: pointer
    // up at (0, 0).
    if (after != _keys.begin()) {
        Key& key = *std::prev(after);
        if (!key.Tap.empty() && !key.TapResolved) {
            ResolveTap(key);
        }
        // A tap holds the pointer down for its own frame only.
        const bool down = key.Down && (key.Tap.empty() || frame == key.Frame);
        // Set even when the pointer is up, so a release is reported where the press was.
        state.PointerPosition = key.Position;
        state.PointerDown = down;
        if (down) {
            state.Contacts.push_back({0, key.Position});
        }
    }
    return state;
}

}  // namespace mr
