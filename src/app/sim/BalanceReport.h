#pragma once

#include <filesystem>
#include <string>

namespace mr {

// The balance report of simulate runs: the CSV of a run is kept as `DIR/<policy>.csv`, and
// from every policy's CSV in DIR four plots per level are drawn as PNG with PLplot (win rate,
// earnings, health at the finisher, time; one line per policy) and an index.html shows them
// with a summary table per policy. Running the three policies into one folder builds the whole
// report. Throws std::runtime_error when a file cannot be written.
void WriteBalanceReport(const std::filesystem::path& folder, const std::string& policy,
                        const std::string& csv);

}  // namespace mr
