#pragma once

#include <filesystem>
#include <string>

namespace mr {

// The store file used without --store: $XDG_DATA_HOME/monster-runner/store.db, where
// XDG_DATA_HOME defaults to $HOME/.local/share. Throws std::runtime_error when neither is set.
std::filesystem::path DefaultStorePath();

// The data folder: `flagValue` (the --data value) when not empty, which must exist; else this
// source tree's data/ folder when it exists (runs from the build tree); else data/ beside the
// executable. Throws std::runtime_error naming what was tried.
std::filesystem::path ResolveDataDir(const std::string& flagValue, const char* argv0);

}  // namespace mr
