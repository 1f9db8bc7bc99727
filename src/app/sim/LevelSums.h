#pragma once

#include <map>
#include <string>

namespace mr {

// Per level number: plays, wins and the sums of a level's figures, read from simulate's CSV
// rows (the terminal summary and the balance report both show their means).
struct LevelSums {
    int Played = 0;
    int Won = 0;
    double Time = 0.0;
    double Coins = 0.0;
    double Health = 0.0;
    double Money = 0.0;
};

// Sums the CSV rows by level; the header line and short or malformed rows are skipped.
std::map<int, LevelSums> SumByLevel(const std::string& csv);

}  // namespace mr
