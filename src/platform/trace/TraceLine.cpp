/*
 * Builds the text of a trace line by appending to one string: Key checks the key and writes it
 * with a leading space and an equals sign, then the Add overload appends its value. A bad key
 * throws before anything is appended, so the text built so far stays intact.
 */
#include "platform/trace/TraceLine.h"

#include <fmt/format.h>

#include <stdexcept>

namespace mr {

void TraceLine::Key(std::string_view key) {
    if (key.empty() || key.find_first_of(" =\"\n") != std::string_view::npos) {
        throw std::invalid_argument("a trace key must be a non-empty word without '=', got \"" +
                                    std::string(key) + "\"");
    }
    _text += ' ';
    _text += key;
    _text += '=';
}

TraceLine& TraceLine::Add(std::string_view key, float value) {
    Key(key);
    // The zero check needs the rounded text, not the number: -0.0004 formats as -0.000 and is
    // written as 0.000, while -0.0006 stays -0.001.
    std::string number = fmt::format("{:.3f}", value);
    // A value that rounds to zero is written without a sign.
    _text += number == "-0.000" ? "0.000" : number;
    return *this;
}

TraceLine& TraceLine::Add(std::string_view key, int64_t value) {
    Key(key);
    _text += std::to_string(value);
    return *this;
}

TraceLine& TraceLine::Add(std::string_view key, bool value) {
    Key(key);
    _text += value ? "true" : "false";
    return *this;
}

TraceLine& TraceLine::Add(std::string_view key, std::string_view value) {
    Key(key);
    // Empty text takes the quoted path too and comes out as a pair of quotes, so the key still has
    // a visible value. Inside quotes a newline turns into a space, which keeps the trace on one
    // line.
    if (!value.empty() && value.find_first_of(" =\"\\\t\n") == std::string_view::npos) {
        _text += value;
        return *this;
    }
    _text += '"';
    for (char c : value) {
        if (c == '"' || c == '\\') {
            _text += '\\';
        }
        _text += c == '\n' ? ' ' : c;
    }
    _text += '"';
    return *this;
}

}  // namespace mr
