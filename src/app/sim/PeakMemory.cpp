/*
 * Reads the kernel's status text for this process and picks one figure out of it; the parsing is
 * separate from the file access, so it works on any text.
 */
#include "app/sim/PeakMemory.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <string>

namespace mr {

std::optional<long> ParsePeakResidentKb(std::string_view status) {
    constexpr std::string_view Key = "VmHWM:";
    size_t at = 0;
    while (at < status.size()) {
        size_t end = status.find('\n', at);
        // The last line may lack a newline; it then ends with the text, and the next start lies
        // past the end, which stops the loop.
        if (end == std::string_view::npos) {
            end = status.size();
        }
        std::string_view line = status.substr(at, end - at);
        at = end + 1;
        if (!line.starts_with(Key)) {
            continue;
        }
        line.remove_prefix(Key.size());
        const size_t digits = line.find_first_not_of(" \t");
        if (digits == std::string_view::npos) {
            return std::nullopt;
        }
        line.remove_prefix(digits);
        long kb = 0;
        auto [rest, error] = std::from_chars(line.data(), line.data() + line.size(), kb);
        // Only a number followed by exactly " kB" counts: "VmHWM:  5120 kB" gives 5120, while
        // another unit or a number too large for long gives an empty result.
        if (error != std::errc() || std::string_view(rest, line.data() + line.size()) != " kB") {
            return std::nullopt;
        }
        return kb;
    }
    return std::nullopt;
}

std::optional<long> PeakResidentKb() {
    std::ifstream in("/proc/self/status");
    if (!in) {
        return std::nullopt;
    }
    const std::string status{std::istreambuf_iterator<char>(in), {}};
    return ParsePeakResidentKb(status);
}

}  // namespace mr
