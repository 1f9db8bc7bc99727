#pragma once

#include <CLI/CLI.hpp>

namespace mr {

// Adds `simulate --levels N [--policy good|careless|idle] [--seed S] [--runs R] [--jobs J]
// [--store FILE] [--out DIR] [--data DIR]`: the autoplayer plays R games of N levels each
// (seeds S to S+R-1), writes one CSV row per level to DIR/simulate.csv (stdout without --out)
// and prints a summary per level to stderr. With J > 1 the runs are split into J seed ranges,
// each played by a child process of its own, so no game shares process-wide state with another;
// their CSVs are joined in seed order, byte for byte what one process writes.
void AddSimulateCommand(CLI::App& app);

}  // namespace mr
