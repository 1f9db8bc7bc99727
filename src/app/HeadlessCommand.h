#pragma once

#include <CLI/CLI.hpp>

namespace mr {

// Adds `headless --frames N [--store FILE] [--seed S] [--data DIR] [--scene FILE] [--trace]
// [--input FILE] [--events FILE] [--date YYYY-MM-DD]`:
// runs the game without a window (see HeadlessRunner). Failures are thrown as CommandError.
void AddHeadlessCommand(CLI::App& app);

}  // namespace mr
