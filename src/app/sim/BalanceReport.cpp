/*
 * Adds one policy's run to a report folder and rebuilds the whole report from every CSV found
 * there. Each CSV goes through SumByLevel into sums per level, kept under the policy's name, and
 * those sums feed both the plots and the page of tables. Nothing carries over between calls except
 * the CSV files themselves, so the new one has to be on disk before the folder is scanned.
 */
#include "app/sim/BalanceReport.h"

#include <fmt/format.h>
#include <plplot/plplot.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "app/sim/LevelSums.h"

namespace mr {
namespace {

namespace fs = std::filesystem;

using PolicyStats = std::map<int, LevelSums>;

// One plot: its file name, its labels and how its value comes from a level's sums. Value divides
// by Played, which is at least 1 because SumByLevel makes an entry only for a row it counts.
struct Metric {
    const char* File;
    const char* Title;
    const char* Axis;
    double (*Value)(const LevelSums&);
};
const Metric Metrics[] = {
    {"win_rate.png", "Win rate per level", "won / played",
     [](const LevelSums& s) { return static_cast<double>(s.Won) / s.Played; }},
    {"earnings.png", "Earnings per level", "coins (mean)",
     [](const LevelSums& s) { return s.Coins / s.Played; }},
    {"health.png", "Health at the finisher per level", "health (mean)",
     [](const LevelSums& s) { return s.Health / s.Played; }},
    {"time.png", "Time per level", "seconds (mean)",
     [](const LevelSums& s) { return s.Time / s.Played; }},
};

// PLplot colour map 0 entries for the lines, one per policy in name order.
const int LineColours[] = {3, 9, 1, 13, 8};

// Goes over the data twice: the first pass finds the ranges, since plenv needs the axes before any
// line can be drawn.
void Plot(const fs::path& file, const Metric& metric,
          const std::map<std::string, PolicyStats>& policies) {
    double maxLevel = 1.0;
    double maxValue = 0.0;
    for (const auto& [name, stats] : policies) {
        for (const auto& [level, sums] : stats) {
            maxLevel = std::max(maxLevel, static_cast<double>(level));
            maxValue = std::max(maxValue, metric.Value(sums));
        }
    }
    // A tenth of headroom keeps the top points off the frame: a best win rate of 1.0 gives an axis
    // up to 1.1. When all values are zero the axis ends at 1.0, as its range must not be empty.
    maxValue = maxValue > 0.0 ? maxValue * 1.1 : 1.0;
    // Device, file name, page size and colours must be set before plinit, which opens the page
    // with them.
    plsdev("pngcairo");
    plsfnam(file.string().c_str());
    plspage(0.0, 0.0, 800, 480, 0, 0);
    plscolbg(255, 255, 255);
    plscol0(15, 0, 0, 0);  // axes and labels in black on the white page
    plinit();
    plcol0(15);
    // Half a level of margin on both sides: levels 1 to 20 get an axis from 0.5 to 20.5.
    plenv(0.5, maxLevel + 0.5, 0.0, maxValue, 0, 0);
    pllab("level", metric.Axis, metric.Title);
    int index = 0;
    for (const auto& [name, stats] : policies) {
        std::vector<PLFLT> x;
        std::vector<PLFLT> y;
        for (const auto& [level, sums] : stats) {
            x.push_back(level);
            y.push_back(metric.Value(sums));
        }
        // Colours repeat after the last entry: a sixth policy has index 5, and 5 % 5 takes the
        // first colour again.
        plcol0(LineColours[index % std::size(LineColours)]);
        plwidth(2.0);
        plline(static_cast<PLINT>(x.size()), x.data(), y.data());
        // Points as well as a line, so a policy with a single level still shows.
        plpoin(static_cast<PLINT>(x.size()), x.data(), y.data(), 17);
        // The policy's name in its colour, stacked at the top left.
        plmtex("t", -1.5 - 1.3 * index, 0.02, 0.0, name.c_str());
        // Moves both the colour and the label's row on: the third name sits at -1.5 - 1.3 * 2 =
        // -4.1.
        ++index;
    }
    // Ends the PLplot session, so the next metric's call can choose its own file and start again.
    plend();
    if (!fs::exists(file)) {
        throw std::runtime_error(file.string() + ": the plot was not written");
    }
}

void WriteIndex(const fs::path& folder, const std::map<std::string, PolicyStats>& policies) {
    std::ofstream html(folder / "index.html");
    if (!html) {
        throw std::runtime_error((folder / "index.html").string() + ": cannot write");
    }
    html << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Balance</title>"
            "<style>body{font-family:sans-serif} td,th{padding:2px 8px;text-align:right}"
            "</style></head><body>\n<h1>Balance report</h1>\n";
    for (const Metric& m : Metrics) {
        html << "<h2>" << m.Title << "</h2><img src=\"" << m.File << "\" alt=\"" << m.Title
             << "\">\n";
    }
    for (const auto& [name, stats] : policies) {
        html << "<h2>Policy " << name
             << "</h2>\n<table><tr><th>level</th><th>played</th>"
                "<th>won</th><th>win rate</th><th>coins</th><th>health</th><th>time</th></tr>\n";
        for (const auto& [level, s] : stats) {
            html << fmt::format(
                "<tr><td>{}</td><td>{}</td><td>{}</td><td>{:.0f}%</td><td>{:.0f}</td>"
                "<td>{:.1f}</td><td>{:.1f}</td></tr>\n",
                level, s.Played, s.Won, 100.0 * s.Won / s.Played, s.Coins / s.Played,
                s.Health / s.Played, s.Time / s.Played);
        }
        html << "</table>\n";
    }
    html << "</body></html>\n";
}

}  // namespace

void WriteBalanceReport(const fs::path& folder, const std::string& policy, const std::string& csv) {
    fs::create_directories(folder);
    {
        // The inner scope closes the stream, which flushes the rows before the scan below reads
        // this same file back.
        std::ofstream out(folder / (policy + ".csv"));
        out << csv;
        if (!out) {
            throw std::runtime_error((folder / (policy + ".csv")).string() + ": cannot write");
        }
    }
    std::map<std::string, PolicyStats> policies;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".csv") {
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            PolicyStats stats = SumByLevel(text.str());
            // A CSV without a usable row is left out, so it gets no legend entry and no empty
            // table.
            if (!stats.empty()) {
                policies[entry.path().stem().string()] = std::move(stats);
            }
        }
    }
    for (const Metric& m : Metrics) {
        Plot(folder / m.File, m, policies);
    }
    WriteIndex(folder, policies);
}

}  // namespace mr
