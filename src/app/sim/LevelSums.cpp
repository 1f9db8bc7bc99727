/*
 * Turns the simulation's CSV text into totals per level, one line at a time; callers divide by
 * Played to get means.
 */
#include "app/sim/LevelSums.h"

#include <cctype>
#include <sstream>
#include <vector>

namespace mr {

std::map<int, LevelSums> SumByLevel(const std::string& csv) {
    std::map<int, LevelSums> byLevel;
    std::istringstream lines(csv);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> cells;
        std::stringstream split(line);
        for (std::string cell; std::getline(split, cell, ',');) {
            cells.push_back(cell);
        }
        // The header's level column reads "level", not a number.
        if (cells.size() < 16 || cells[2].empty() ||
            !std::isdigit(static_cast<unsigned char>(cells[2][0]))) {
            continue;
        }
        // The first row of a level creates its zeroed entry, so an entry in the map has Played of
        // 1 or more.
        LevelSums& s = byLevel[std::stoi(cells[2])];
        ++s.Played;
        // Column numbers follow LevelRow::WriteHeader: 4 result, 5 time, 6 coins, 9
        // health_at_finisher, 12 money_after.
        s.Won += cells[4] == "won" ? 1 : 0;
        s.Time += std::stod(cells[5]);
        s.Coins += std::stod(cells[6]);
        s.Health += std::stod(cells[9]);
        s.Money += std::stod(cells[12]);
    }
    return byLevel;
}

}  // namespace mr
