/*
 * Folds an events file into counters per level and per ad placement, then prints them as terminal
 * tables or CSV. Reading takes one pass: a malformed line is counted as skipped, one of another
 * sdk or kind is passed over silently, and the rest are looked at for a tally. Both writers walk
 * the same ordered maps, so levels come out in ascending order and placements by name. Times are
 * kept raw; mean and median are worked out when a table is written.
 */
#include "app/EventsSummary.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

#include "platform/serialization/JsonFloat.h"

namespace mr {
namespace {

// A time in seconds as the tables show it: one decimal, "-" when nothing was timed.
std::string TimeText(const std::vector<int>& times, double value) {
    return times.empty() ? "-" : fmt::format("{:.1f}", value);
}

// An untimed level leaves its cell empty, so it cannot be mistaken for a measured 0.0.
std::string CsvTime(const std::vector<int>& times, double value) {
    return times.empty() ? "" : fmt::format("{:.1f}", value);
}

// A CSV field, quoted when it holds a separator, a quote or a line break.
std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\n\r") == std::string::npos) {
        return text;
    }
    std::string quoted = "\"";
    for (char c : text) {
        // Quotes inside the field are doubled: a"b is written as "a""b".
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    }
    return quoted + "\"";
}

}  // namespace

double EventsSummary::LevelRow::MeanTime() const {
    if (TimesSpent.empty()) {
        return 0.0;
    }
    // The 0.0 start value makes the running sum a double, so a long list of times does not
    // overflow an int.
    return std::accumulate(TimesSpent.begin(), TimesSpent.end(), 0.0) /
           static_cast<double>(TimesSpent.size());
}

double EventsSummary::LevelRow::MedianTime() const {
    if (TimesSpent.empty()) {
        return 0.0;
    }
    // Sorting a copy leaves the stored times in file order and lets the method stay const.
    std::vector<int> sorted = TimesSpent;
    std::sort(sorted.begin(), sorted.end());
    const size_t n = sorted.size();
    // Times 10, 20, 40, 50 give (20 + 40) / 2.0 = 30; with three times the middle one, index 1, is
    // taken.
    return n % 2 == 1 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2.0;
}

EventsSummary EventsSummary::Read(std::istream& in) {
    EventsSummary summary;
    for (std::string text; std::getline(in, text);) {
        // With exceptions turned off, broken or blank text yields a discarded value, which is no
        // object and so fails the next test.
        const Json line = Json::parse(text, nullptr, false);
        if (!line.is_object() || !line.contains("name") || !line["name"].is_string() ||
            !line.contains("params") || !line["params"].is_object()) {
            ++summary._skipped;
            continue;
        }
        if (line.value("sdk", "") != "product" || line.value("kind", "") != "event") {
            continue;
        }
        const std::string name = line["name"];
        const Json& params = line["params"];
        // A missing level becomes a null value, which fails the integer test and lets the event
        // reach the ad branches below.
        const Json level = params.value("level", Json());
        if (level.is_number_integer()) {
            // The row is created on first sight, so an event of another name that carries a level
            // still gives that level a row of zeros.
            LevelRow& row = summary._levels[level.get<int>()];
            const Json time = params.value("time_spent", Json());
            if (name == "level_start") {
                ++row.Starts;
            } else if (name == "level_complete") {
                ++row.Completes;
            } else if (name == "fail") {
                ++row.Fails;
            } else if (name == "restart") {
                ++row.Restarts;
            }
            if ((name == "level_complete" || name == "fail") && time.is_number_integer()) {
                row.TimesSpent.push_back(time.get<int>());
            }
        } else if (name == "InterstitialStart" && params.value("screen", Json()).is_string()) {
            ++summary._placements[params["screen"].get<std::string>()].Interstitials;
        } else if (name == "RewardStart" && params.value("placement", Json()).is_string()) {
            ++summary._placements[params["placement"].get<std::string>()].Rewarded;
        }
    }
    return summary;
}

void EventsSummary::WriteTable(std::ostream& out) const {
    out << fmt::format("{:>5}  {:>6}  {:>9}  {:>5}  {:>8}  {:>9}  {:>11}\n", "level", "starts",
                       "completes", "fails", "restarts", "mean time", "median time");
    for (const auto& [level, row] : _levels) {
        out << fmt::format("{:>5}  {:>6}  {:>9}  {:>5}  {:>8}  {:>9}  {:>11}\n", level, row.Starts,
                           row.Completes, row.Fails, row.Restarts,
                           TimeText(row.TimesSpent, row.MeanTime()),
                           TimeText(row.TimesSpent, row.MedianTime()));
    }
    // The column starts at the heading's nine characters and grows to the longest name, so a
    // 12-character placement makes it 12 wide.
    size_t width = std::string("placement").size();
    for (const auto& [placement, row] : _placements) {
        width = std::max(width, placement.size());
    }
    out << "\n"
        << fmt::format("{:<{}}  {:>13}  {:>8}\n", "placement", width, "interstitials", "rewarded");
    for (const auto& [placement, row] : _placements) {
        out << fmt::format("{:<{}}  {:>13}  {:>8}\n", placement, width, row.Interstitials,
                           row.Rewarded);
    }
}

void EventsSummary::WriteCsv(std::ostream& out) const {
    out << "level,starts,completes,fails,restarts,mean_time,median_time\n";
    for (const auto& [level, row] : _levels) {
        out << fmt::format("{},{},{},{},{},{},{}\n", level, row.Starts, row.Completes, row.Fails,
                           row.Restarts, CsvTime(row.TimesSpent, row.MeanTime()),
                           CsvTime(row.TimesSpent, row.MedianTime()));
    }
    out << "\nplacement,interstitials,rewarded\n";
    for (const auto& [placement, row] : _placements) {
        out << fmt::format("{},{},{}\n", CsvField(placement), row.Interstitials, row.Rewarded);
    }
}

}  // namespace mr
