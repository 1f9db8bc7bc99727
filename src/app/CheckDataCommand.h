#pragma once

#include <CLI/CLI.hpp>

namespace mr {

// Adds `check-data [--data DIR]`: checks every scene, template and data asset of the data
// folder (see DataChecker) and prints each problem as "file: object path: field: message".
// Exits 0 when the data is clean and 1 otherwise (thrown as CommandError).
void AddCheckDataCommand(CLI::App& app);

}  // namespace mr
