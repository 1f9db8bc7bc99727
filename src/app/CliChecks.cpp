/*
 * Builds CLI11 validators whose functions return an empty string to accept an option's text and a
 * message to refuse it.
 */
#include "app/CliChecks.h"

#include <fmt/format.h>

#include <charconv>
#include <climits>
#include <filesystem>
#include <string>
#include <system_error>

namespace mr {

CLI::Validator WholeNumberFrom(int min) {
    CLI::Validator check(
        [min](std::string& text) -> std::string {
            long long value = 0;
            auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            // Parsing stops at the first unusable character: "12x" yields 12 but leaves `end`
            // short of the text, so it is refused. The long long lets a value just past INT_MAX
            // reach the range test.
            bool whole = error == std::errc() && end == text.data() + text.size();
            if (!whole || value < min || value > INT_MAX) {
                return fmt::format("{} is not a whole number from {} to {}", text, min, INT_MAX);
            }
            return {};
        },
        "");
    return check;
}

CLI::Validator ExistingFileCheck() {
    CLI::Validator check(
        [](std::string& text) -> std::string {
            // With an error code the call does not throw; a missing path gives a status that does
            // not exist.
            std::error_code error;
            auto status = std::filesystem::status(text, error);
            if (!std::filesystem::exists(status)) {
                return fmt::format("no file '{}'", text);
            }
            if (std::filesystem::is_directory(status)) {
                return fmt::format("'{}' is a folder, not a file", text);
            }
            return {};
        },
        "");
    return check;
}

}  // namespace mr
