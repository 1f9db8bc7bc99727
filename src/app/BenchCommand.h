#pragma once

#include <CLI/CLI.hpp>

namespace mr {

// Adds `bench triggers [--count N] [--steps S]`: runs the trigger workload and prints one
// line "triggers <N> steps <S> entered <n> exited <n> us_per_step <figure> us_per_frame
// <figure> build_ms <figure>". Fails (code 1) when a box was not entered and left exactly once
// (too few steps for the count make the sphere pass boxes by).
void AddBenchCommand(CLI::App& app);

}  // namespace mr
