#pragma once

#include <CLI/CLI.hpp>

namespace mr {

// The game in a window:
// - no sub-command: `[--window WxH] [--fullscreen] [--store FILE] [--seed S] [--data DIR]`
//   opens the window and plays from the saved game;
// - `screenshot --frames N --out FILE.png [--input FILE] [--store FILE] ...` renders N frames
//   of 1/60 s and saves the last (a fresh in-memory game unless --store is given; --scene
//   FILE opens a scene file first, as for headless runs);
// - `bench render [--frames N] ...` prints what a frame costs, the game's and the
//   renderer's share.
// Failures, including no display, are thrown as CommandError.
void AddWindowCommands(CLI::App& app);

}  // namespace mr
