#pragma once

#include <istream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace mr {

// A designer's funnel over an events file: per level, how often it was started, completed,
// failed and restarted and the time spent on completions and failures; and the ads started
// by placement. Only the product-analytics lines count (app metrics repeat them).
// Starts are counted by the player's level serial number, which is the level number up to
// the twentieth level; the other columns by the number of the level scene played.
class EventsSummary {
public:
    struct LevelRow {
        int Starts = 0;
        int Completes = 0;
        int Fails = 0;
        int Restarts = 0;
        std::vector<int> TimesSpent;  // of completions and failures

        double MeanTime() const;
        double MedianTime() const;
    };
    struct PlacementRow {
        int Interstitials = 0;
        int Rewarded = 0;
    };

    // Reads JSON lines; lines that are no events (blank, broken, other shapes) are counted
    // in `SkippedLines` and otherwise ignored.
    static EventsSummary Read(std::istream& in);

    const std::map<int, LevelRow>& Levels() const { return _levels; }
    const std::map<std::string, PlacementRow>& Placements() const { return _placements; }
    int SkippedLines() const { return _skipped; }

    // Aligned tables for the terminal.
    void WriteTable(std::ostream& out) const;
    // Two CSV tables, levels then placements, separated by an empty line.
    void WriteCsv(std::ostream& out) const;

private:
    std::map<int, LevelRow> _levels;
    std::map<std::string, PlacementRow> _placements;
    int _skipped = 0;
};

}  // namespace mr
