#include "platform/serialization/PlainJsonReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>

namespace mr {
namespace {

// One pass over the text; every step checks the end, and any surprise gives up (`ok` false)
// before the next read, so nothing is ever read past the text.
class Reader {
public:
    Reader(std::string_view text, int maxDepth) : _text(text), _maxDepth(maxDepth) {}

    std::optional<Json> Document() {
        SkipWhitespace();
        Json root = Value(0);
        SkipWhitespace();
        // The text must be used up: "1 2" reads a good first value but is refused for what follows
        // it.
        if (!_ok || _at != _text.size()) {
            return std::nullopt;
        }
        return root;
    }

private:
    bool AtEnd() const { return _at >= _text.size(); }
    // Has no bounds check of its own, so an AtEnd test must come first.
    char Peek() const { return _text[_at]; }
    // The null returned here is only a placeholder and looks the same as a real JSON null, so
    // callers must go by _ok.
    Json Fail() {
        _ok = false;
        return Json();
    }

    void SkipWhitespace() {
        while (!AtEnd()) {
            const char c = Peek();
            if (c != ' ' && c != '\n' && c != '\r' && c != '\t') {
                return;
            }
            ++_at;
        }
    }

    // `depth` counts the objects and arrays already open around this value. With a limit of 1,
    // "[1]" is read, but the inner array of "[[1]]" is met at depth 1 and refused.
    Json Value(int depth) {
        if (AtEnd()) {
            return Fail();
        }
        switch (Peek()) {
            case '{':
                return depth < _maxDepth ? Object(depth) : Fail();
            case '[':
                return depth < _maxDepth ? Array(depth) : Fail();
            case '"': {
                std::string text;
                return String(text) ? Json(std::move(text)) : Fail();
            }
            case 't':
                return Literal("true") ? Json(true) : Fail();
            case 'f':
                return Literal("false") ? Json(false) : Fail();
            case 'n':
                return Literal("null") ? Json(nullptr) : Fail();
            default:
                // Any other character lands here too; Number refuses what does not start with a
                // digit or a minus sign.
                return Number();
        }
    }

    bool Literal(std::string_view word) {
        // substr stops at the end of the text, so a cut-off "tru" compares unequal instead of
        // reading too far.
        if (_text.substr(_at, word.size()) != word) {
            return false;
        }
        _at += word.size();
        return true;
    }

    // At the opening quote; leaves the reader after the closing one.
    bool String(std::string& out) {
        ++_at;
        while (!AtEnd()) {
            const size_t runStart = _at;
            // Plain ASCII is gathered as a run and appended in one go. The run ends at a quote, a
            // backslash, a control character or a byte from 0x80 up, and the code below decides
            // which of these it can take.
            while (!AtEnd()) {
                const auto c = static_cast<unsigned char>(Peek());
                if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) {
                    break;
                }
                ++_at;
            }
            out.append(_text.data() + runStart, _at - runStart);
            if (AtEnd()) {
                return false;
            }
            const char c = Peek();
            if (c == '"') {
                ++_at;
                return true;
            }
            // The second test makes sure there is a character after the backslash for the switch
            // to read.
            if (c != '\\' || _at + 1 >= _text.size()) {
                return false;  // a control character or a byte of a multi-byte character
            }
            switch (_text[_at + 1]) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '/':
                    out += '/';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                default:
                    return false;  // \u and anything unknown
            }
            _at += 2;
        }
        return false;
    }

    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    void SkipDigits() {
        while (!AtEnd() && IsDigit(Peek())) {
            ++_at;
        }
    }

    // The JSON number grammar; integers become the library's unsigned or signed kind when they
    // fit, everything else a double rounded to nearest as the library's strtod does.
    Json Number() {
        const size_t start = _at;
        const bool negative = Peek() == '-';
        if (negative) {
            ++_at;
        }
        if (AtEnd()) {
            return Fail();
        }
        // A leading zero stands alone: "01" stops after the 0, and the caller then refuses the 1
        // as it is no comma, bracket or end.
        if (Peek() == '0') {
            ++_at;
        } else if (IsDigit(Peek())) {
            SkipDigits();
        } else {
            return Fail();
        }
        bool integer = true;
        if (!AtEnd() && Peek() == '.') {
            integer = false;
            ++_at;
            // At least one digit must follow the point, and likewise the exponent below, so "1."
            // and "1e+" are refused.
            if (AtEnd() || !IsDigit(Peek())) {
                return Fail();
            }
            SkipDigits();
        }
        if (!AtEnd() && (Peek() == 'e' || Peek() == 'E')) {
            integer = false;
            ++_at;
            if (!AtEnd() && (Peek() == '+' || Peek() == '-')) {
                ++_at;
            }
            if (AtEnd() || !IsDigit(Peek())) {
                return Fail();
            }
            SkipDigits();
        }
        const char* first = _text.data() + start;
        const char* last = _text.data() + _at;
        if (integer) {
            // The kind follows the sign: 5 is stored as unsigned, -5 as signed. from_chars takes a
            // minus sign only for signed types, so the two need separate calls.
            if (negative) {
                Json::number_integer_t value = 0;
                if (auto [end, error] = std::from_chars(first, last, value);
                    error == std::errc() && end == last) {
                    return Json(value);
                }
            } else {
                Json::number_unsigned_t value = 0;
                if (auto [end, error] = std::from_chars(first, last, value);
                    error == std::errc() && end == last) {
                    return Json(value);
                }
            }
            // Too large for a 64-bit integer: the library reads it as a double, as below.
        }
        // Reads again from the first character, so 18446744073709551616, one more than an unsigned
        // 64-bit integer holds, becomes a double here.
        double value = 0.0;
        auto [end, error] = std::from_chars(first, last, value);
        if (error != std::errc() || end != last || !std::isfinite(value)) {
            return Fail();  // out of range either way: the library's own path decides
        }
        return Json(value);
    }

    Json Object(int depth) {
        ++_at;
        Json object(Json::value_t::object);
        auto& members = object.get_ref<Json::object_t&>();
        SkipWhitespace();
        if (!AtEnd() && Peek() == '}') {
            ++_at;
            return object;
        }
        while (_ok) {
            std::string key;
            if (AtEnd() || Peek() != '"' || !String(key)) {
                return Fail();
            }
            SkipWhitespace();
            if (AtEnd() || Peek() != ':') {
                return Fail();
            }
            ++_at;
            SkipWhitespace();
            Json value = Value(depth + 1);
            if (!_ok) {
                return Fail();
            }
            // A repeated key keeps its first place and takes the last value, as in the library.
            auto same = std::find_if(members.begin(), members.end(),
                                     [&key](const auto& member) { return member.first == key; });
            // {"a":1,"b":2,"a":3} thus gives "a" 3, then "b" 2. emplace_back on the underlying
            // vector does not look for an equal key, so this search alone keeps keys unique.
            if (same != members.end()) {
                same->second = std::move(value);
            } else {
                members.emplace_back(std::move(key), std::move(value));
            }
            SkipWhitespace();
            if (AtEnd()) {
                return Fail();
            }
            if (Peek() == '}') {
                ++_at;
                return object;
            }
            if (Peek() != ',') {
                return Fail();
            }
            ++_at;
            // The loop now insists on another key, which is how the trailing comma in {"a":1,} is
            // refused.
            SkipWhitespace();
        }
        return Fail();
    }

    Json Array(int depth) {
        ++_at;
        Json array(Json::value_t::array);
        auto& elements = array.get_ref<Json::array_t&>();
        SkipWhitespace();
        if (!AtEnd() && Peek() == ']') {
            ++_at;
            return array;
        }
        while (_ok) {
            // A failed element is pushed as a null, but the check below drops the whole array with
            // it. After a trailing comma, as in "[1,]", Value meets the bracket and fails.
            elements.push_back(Value(depth + 1));
            if (!_ok) {
                return Fail();
            }
            SkipWhitespace();
            if (AtEnd()) {
                return Fail();
            }
            if (Peek() == ']') {
                ++_at;
                return array;
            }
            if (Peek() != ',') {
                return Fail();
            }
            ++_at;
            SkipWhitespace();
        }
        return Fail();
    }

    std::string_view _text;
    // Moves only forward, and only past characters known to be there, so it never exceeds the
    // text's size.
    size_t _at = 0;
    int _maxDepth;
    bool _ok = true;
};

}  // namespace

std::optional<Json> ReadPlainJson(std::string_view text, int maxDepth) {
    // The result owns its strings, so the text need only live for this call.
    return Reader(text, maxDepth).Document();
}

}  // namespace mr
