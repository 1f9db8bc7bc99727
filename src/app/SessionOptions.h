#pragma once

#include <CLI/CLI.hpp>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Date.h"

namespace mr {

class EventsFile;
class World;

// What a playing session (headless or in the window) takes besides the game itself: where the
// analytics events go and which day it is.
struct SessionOptions {
    static constexpr const char* DateVariable = "MR_DATE";

    std::string Events;        // empty: events.jsonl next to the store; "-": standard output
    std::string Date;          // YYYY-MM-DD; empty: MR_DATE, else the system clock
    std::string Ads = "fill";  // how the simulated ad SDK behaves (AdsMode)

    // Adds `--events FILE`, `--date YYYY-MM-DD` and `--ads MODE` to `command`.
    void AddTo(CLI::App& command);

    // The day to play: --date, else MR_DATE, else none (the system clock). Throws
    // CommandError (wrong use) for a text that is no day.
    std::optional<mr::Date> Today() const;
    std::filesystem::path EventsPath(const std::filesystem::path& store) const;

    // Sets the world's day and ads mode and sends its analytics events to the events file,
    // which is returned and must outlive the world's run. With an empty `store` (a replay on
    // a copy of a recorded store) there is no default file: events go out only with --events.
    std::unique_ptr<EventsFile> Apply(World& world, const std::filesystem::path& store) const;
};

}  // namespace mr
