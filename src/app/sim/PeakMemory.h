#pragma once

#include <optional>
#include <string_view>

namespace mr {

// The process's peak resident memory (Linux's VmHWM), in kB: the soak of many consecutive
// levels checks with it that memory stays flat. Empty where /proc/self/status has no such line.
std::optional<long> PeakResidentKb();

// The VmHWM figure of a /proc/<pid>/status text; empty when the line is missing or malformed.
std::optional<long> ParsePeakResidentKb(std::string_view status);

}  // namespace mr
