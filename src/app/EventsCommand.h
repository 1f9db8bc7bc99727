#pragma once

#include <CLI/CLI.hpp>

namespace mr {

// Adds `events summary [FILE] [--csv]`: the funnel of an events file (default: events.jsonl
// next to the default store), see EventsSummary. Failures are thrown as CommandError.
void AddEventsCommand(CLI::App& app);

}  // namespace mr
