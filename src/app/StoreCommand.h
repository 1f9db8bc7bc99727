#pragma once

#include <CLI/CLI.hpp>

namespace mr {

// Adds `store` with dump, get, set, delete and clear: reads and edits the key-value store
// (--store FILE, else the default store). Failures are thrown as CommandError.
void AddStoreCommand(CLI::App& app);

}  // namespace mr
