#include "app/sim/LevelRow.h"

#include <fmt/format.h>

namespace mr {

void LevelRow::WriteHeader(std::ostream& out) {
    out << "run,serial,level,stage,result,time,coins,wall_amount,multiplier,health_at_finisher,"
           "score,rank,money_after,health_upgrade,money_upgrade,monster\n";
}

void LevelRow::Write(std::ostream& out) const {
    // Fixed decimals: the same run prints the same bytes on every machine.
    out << fmt::format("{},{},{},{},{},{:.2f},{},{},{:.2f},{},{},{},{},{},{},{}\n", Run, Serial,
                       Level, Stage, Result, Time, Coins, WallAmount, Multiplier, HealthAtFinisher,
                       Score, Rank, MoneyAfter, HealthUpgrade, MoneyUpgrade, Monster);
}

}  // namespace mr
