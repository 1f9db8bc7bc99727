#pragma once

#include <CLI/CLI.hpp>

namespace mr {

// Option checks whose messages read as plain sentences ("--frames: -5 is not a whole number
// from 1 up") and that add nothing to the option's type in --help.

// A whole number from `min` up, at most the largest int.
CLI::Validator WholeNumberFrom(int min);
// An existing file (not a folder).
CLI::Validator ExistingFileCheck();

}  // namespace mr
