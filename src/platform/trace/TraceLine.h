#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace mr {

// The `key=value` part of one trace line. Numbers are written with three decimals, text as
// it is unless it holds spaces, quotes or '=' (then quoted, with \" and \\ escapes), so a line
// always splits on spaces.
class TraceLine {
public:
    TraceLine& Add(std::string_view key, float value);
    TraceLine& Add(std::string_view key, int64_t value);
    TraceLine& Add(std::string_view key, int value) {
        return Add(key, static_cast<int64_t>(value));
    }
    TraceLine& Add(std::string_view key, bool value);
    TraceLine& Add(std::string_view key, std::string_view value);
    TraceLine& Add(std::string_view key, const char* value) {
        return Add(key, std::string_view(value));
    }

    // " key=value key=value" (each pair with its leading space), or empty.
    const std::string& Text() const { return _text; }

private:
    void Key(std::string_view key);

    std::string _text;
};

}  // namespace mr
