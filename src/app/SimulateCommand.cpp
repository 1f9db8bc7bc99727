/*
 * Plays games with an automatic player and reports their levels as CSV, with a summary table on
 * stderr. The subcommand's callback either plays the runs in this process through PlayRuns or has
 * PlayInJobs start this same program again for ranges of seeds. Such a child is told by --csv-body
 * to write bare rows to a file and stop there; the parent joins the files, adds the header and
 * does the output. Both ways yield rows of the same form, so the steps after them need not know
 * which one ran.
 */
#include "app/SimulateCommand.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppPaths.h"
#include "app/CliChecks.h"
#include "app/CommandError.h"
#include "app/GameStore.h"
#include "app/sim/BalanceReport.h"
#include "app/sim/LevelSums.h"
#include "app/sim/PeakMemory.h"
#include "app/sim/Simulation.h"
#include "platform/log/Log.h"
#include "platform/resources/DataFolder.h"
#include "platform/storage/MemoryKeyValueStore.h"
#include "platform/storage/SqliteKeyValueStore.h"

namespace mr {
namespace {

namespace fs = std::filesystem;

// The defaults stand for one new game in one process. An empty Store, Out or Report means the
// option was not given; Levels has no usable default, so the command line requires it.
struct SimulateOptions {
    int Levels = 0;
    std::string Policy = "good";
    uint64_t Seed = 0;
    int Runs = 1;
    int Jobs = 1;
    std::string Store;
    std::string Out;
    std::string Data;
    std::string Report;
    bool Trace = false;
    bool Memory = false;
};

// A game's start: a copy of the saved game in memory (or a new game), so runs never write to
// one another's store.
std::unique_ptr<MemoryKeyValueStore> StartingStore(const std::string& file) {
    auto memory = std::make_unique<MemoryKeyValueStore>();
    if (file.empty()) {
        return memory;
    }
    SqliteKeyValueStore saved{fs::path(file)};
    for (const std::string& key : saved.Keys()) {
        std::optional<IKeyValueStore::Value> value = saved.Get(key);
        if (!value) {
            continue;
        }
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, int>) {
                    memory->SetInt(key, v);
                } else if constexpr (std::is_same_v<V, float>) {
                    memory->SetFloat(key, v);
                } else {
                    memory->SetString(key, v);
                }
            },
            *value);
    }
    return memory;
}

class Progress {
public:
    // The bar is drawn only when stderr is a terminal, so redirected output holds no carriage
    // returns.
    Progress(int total, bool shown) : _total(total), _shown(shown && isatty(STDERR_FILENO)) {}
    void Step() {
        ++_done;
        if (!_shown) {
            return;
        }
        constexpr int Width = 40;
        // Whole-number share of the bar: 3 of 8 levels fill 3 * 40 / 8 = 15 places. A total of 0
        // would divide by zero, so it counts as full.
        int filled = _total > 0 ? _done * Width / _total : Width;
        std::cerr << "\r[" << std::string(filled, '#') << std::string(Width - filled, ' ') << "] "
                  << _done << "/" << _total << std::flush;
        if (_done == _total) {
            std::cerr << "\n";
        }
    }

private:
    int _total;
    int _done = 0;
    bool _shown;
};

// Plays runs seed..seed+runs-1 in this process and writes their rows (no header).
void PlayRuns(const SimulateOptions& o, std::ostream& csv, Progress& progress) {
    const Policy policy = Policy::Named(o.Policy);
    int played = 0;  // levels of every run of this process, for the memory lines
    for (int r = 0; r < o.Runs; ++r) {
        // A run's seed depends only on its place in the range, which lets a child start in the
        // middle: --seed 7 with three runs plays 7, 8 and 9.
        const uint64_t seed = o.Seed + static_cast<uint64_t>(r);
        // One run on the given store file plays on it, as a player's game would; several runs
        // each start from a copy.
        std::unique_ptr<IKeyValueStore> store;
        if (o.Runs == 1 && !o.Store.empty()) {
            store = OpenGameStore(fs::path(o.Store));
        } else {
            store = StartingStore(o.Store);
        }
        Simulation game(*store, seed, policy);
        if (o.Trace) {
            game.SetTrace([](const std::string& line) { std::cerr << line << "\n"; });
        }
        game.OnLevel([&](const LevelRow& row) {
            row.Write(csv);
            progress.Step();
            ++played;
            if (o.Memory) {
                // Counts on across runs: with five levels a run, the second run starts at
                // levels=6. A peak without a value shows as -1.
                std::cerr << fmt::format("memory levels={} peak_kb={}\n", played,
                                         PeakResidentKb().value_or(-1));
            }
        });
        game.Play(o.Levels);
    }
}

// Runs the seed ranges in child processes and returns their CSV bodies in seed order.
std::string PlayInJobs(const SimulateOptions& o, const fs::path& scratch) {
    // More jobs than runs would leave some children with no run at all, which --runs refuses.
    const int jobs = std::min(o.Jobs, o.Runs);
    std::vector<pid_t> children;
    std::vector<fs::path> parts;
    int firstRun = 0;
    for (int j = 0; j < jobs; ++j) {
        // The first jobs take the remainder, one run each: 10 runs in 4 jobs give 3, 3, 2 and 2,
        // starting at seed offsets 0, 3, 6 and 8.
        const int runs = o.Runs / jobs + (j < o.Runs % jobs ? 1 : 0);
        fs::path part = scratch / fmt::format("job-{}.csv", j);
        parts.push_back(part);
        // The first entry is only the program name expected in argv[0]. The data folder is passed
        // as this process resolved it, so parent and children read the same one.
        std::vector<std::string> args = {"monster-runner", "simulate",
                                         "--levels",       std::to_string(o.Levels),
                                         "--policy",       o.Policy,
                                         "--seed",         std::to_string(o.Seed + firstRun),
                                         "--runs",         std::to_string(runs),
                                         "--jobs",         "1",
                                         "--csv-body",     part.string(),
                                         "--data",         DataFolder::Get().string()};
        if (!o.Store.empty()) {
            args.insert(args.end(), {"--store", o.Store});
        }
        if (o.Memory) {
            args.push_back("--memory");
        }
        firstRun += runs;
        pid_t pid = fork();
        if (pid < 0) {
            throw CommandError("cannot start a simulation job", 1);
        }
        if (pid == 0) {
            std::vector<char*> argv;
            for (std::string& a : args) {
                argv.push_back(a.data());
            }
            argv.push_back(nullptr);
            // Starts the running executable again through /proc, wherever it was launched from.
            // execv returns only when it fails; the child then leaves with _exit, which does not
            // flush output buffers copied from the parent, and the nonzero code marks the job as
            // failed.
            execv("/proc/self/exe", argv.data());
            _exit(127);
        }
        children.push_back(pid);
    }
    bool failed = false;
    // Collects the started children before judging, even after one has failed, since the caller
    // deletes the folder they write to.
    for (pid_t pid : children) {
        int status = 0;
        waitpid(pid, &status, 0);
        // A child ended by a signal has no exit code, so WIFEXITED is tested first and such a
        // child counts as failed.
        failed = failed || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    }
    if (failed) {
        throw CommandError("a simulation job failed", 1);
    }
    std::string body;
    // The parts were listed in job order, which is also seed order, whichever child finished
    // first.
    for (const fs::path& part : parts) {
        std::ifstream in(part);
        body.append(std::istreambuf_iterator<char>(in), {});
    }
    return body;
}

// Per level: games played, won, mean time, coins and health at the finisher.
void PrintSummary(const std::string& body, std::ostream& out) {
    const std::map<int, LevelSums> byLevel = SumByLevel(body);
    out << "level  played  won  win%   time  coins  health  money_after\n";
    // The columns are sums divided by the games played, so three wins in four games print as 75
    // percent.
    for (const auto& [level, s] : byLevel) {
        out << fmt::format("{:5}  {:6}  {:3}  {:4.0f}  {:5.1f}  {:5.1f}  {:6.1f}  {:11.0f}\n",
                           level, s.Played, s.Won, 100.0 * s.Won / s.Played, s.Time / s.Played,
                           s.Coins / s.Played, s.Health / s.Played, s.Money / s.Played);
    }
}

}  // namespace

void AddSimulateCommand(CLI::App& app) {
    CLI::App* sim = app.add_subcommand(
        "simulate", "The autoplayer plays consecutive levels headless and reports each level");
    // Shared with the callback, because CLI11 fills these values and calls back after this
    // function has returned.
    auto o = std::make_shared<SimulateOptions>();
    auto body = std::make_shared<std::string>();
    sim->add_option("--levels", o->Levels, "Levels to play in each game")
        ->required()
        ->check(WholeNumberFrom(1))
        ->type_name("N");
    sim->add_option("--policy", o->Policy, "How the autoplayer plays")
        ->check(CLI::IsMember({"good", "careless", "idle"}));
    sim->add_option("--seed", o->Seed, "Seed of the first game")->type_name("S");
    sim->add_option("--runs", o->Runs, "Games to play, seeds S to S+R-1")
        ->check(WholeNumberFrom(1))
        ->type_name("R");
    sim->add_option("--jobs", o->Jobs, "Processes to spread the games over")
        ->check(WholeNumberFrom(1))
        ->type_name("J");
    sim->add_option("--store", o->Store, "Saved game to start from (default: a new game)")
        ->type_name("FILE");
    sim->add_option("--out", o->Out, "Folder for simulate.csv (default: CSV on stdout)")
        ->type_name("DIR");
    sim->add_option("--data", o->Data, "Data folder (default: the game's data/)")->type_name("DIR");
    sim->add_option("--report", o->Report,
                    "Folder for the balance report: PNG plots per level and index.html")
        ->type_name("DIR");
    sim->add_flag("--trace", o->Trace, "Print the game's trace lines to stderr");
    sim->add_flag("--memory", o->Memory,
                  "After every level, print the process's peak memory to stderr "
                  "(memory levels=N peak_kb=K)");
    // A job's child writes its rows, without header, summary or progress, to this file.
    sim->add_option("--csv-body", *body)->group("");
    sim->callback([o, body] {
        try {
            Log::SetMinimumLevel(Log::Level::Error);
            DataFolder::Set(ResolveDataDir(o->Data, nullptr));
            if (!body->empty()) {
                std::ofstream part(*body);
                Progress none(0, false);
                PlayRuns(*o, part, none);
                // A child's work ends here; the header, the table and the summary are left to the
                // parent.
                return;
            }
            std::string rows;
            if (o->Jobs > 1 && o->Runs > 1) {
                // The process id keeps two simulations running at the same time out of each
                // other's folder.
                fs::path scratch =
                    fs::temp_directory_path() / fmt::format("monster-runner-sim-{}", getpid());
                fs::create_directories(scratch);
                try {
                    rows = PlayInJobs(*o, scratch);
                } catch (...) {
                    fs::remove_all(scratch);
                    throw;
                }
                fs::remove_all(scratch);
            } else {
                std::ostringstream csv;
                Progress progress(o->Levels * o->Runs, true);
                PlayRuns(*o, csv, progress);
                rows = csv.str();
            }
            std::ostringstream table;
            // The rows carry no header in either case, so it is written once, here.
            LevelRow::WriteHeader(table);
            table << rows;
            if (o->Out.empty()) {
                std::cout << table.str();
            } else {
                fs::create_directories(o->Out);
                std::ofstream(fs::path(o->Out) / "simulate.csv") << table.str();
            }
            if (!o->Report.empty()) {
                WriteBalanceReport(o->Report, o->Policy, table.str());
            }
            // The summary goes to stderr so that it never mixes with CSV on stdout.
            PrintSummary(rows, std::cerr);
        } catch (const CommandError&) {
            // Passes on with its own message and exit code; the handler below would turn it into
            // code 1.
            throw;
        } catch (const std::exception& e) {
            throw CommandError(e.what(), 1);
        }
    });
}

}  // namespace mr
