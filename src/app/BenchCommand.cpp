#include "app/BenchCommand.h"

#include <fmt/format.h>

#include <iostream>
#include <memory>

#include "app/CliChecks.h"
#include "app/CommandError.h"
#include "app/TriggerBench.h"

namespace mr {

void AddBenchCommand(CLI::App& app) {
    CLI::App* bench = app.add_subcommand("bench", "measure engine workloads");
    bench->require_subcommand(1);
    struct Options {
        int Count = 2000;
        int Steps = 3600;
    };
    auto options = std::make_shared<Options>();
    CLI::App* triggers =
        bench->add_subcommand("triggers", "a sphere moved through a row of trigger boxes");
    triggers->add_option("--count", options->Count, "trigger boxes")->check(WholeNumberFrom(1));
    triggers->add_option("--steps", options->Steps, "physics steps of 1/60 s")
        ->check(WholeNumberFrom(1));
    triggers->callback([options] {
        TriggerBenchResult r = RunTriggerBench(options->Count, options->Steps);
        std::cout << fmt::format("triggers {} steps {} entered {} exited {} us_per_step {:.2f}\n",
                                 options->Count, options->Steps, r.Entered, r.Exited,
                                 r.MicrosecondsPerStep);
        // At the default pace the sphere passes every box within the steps.
        const bool fullPass = options->Steps >= 3600;
        if (fullPass && (r.Entered != options->Count || r.Exited != options->Count)) {
            // Beyond about 3,960 boxes a step of the sphere is longer than a box's reach
            // (1.1 units) and boxes are skipped.
            throw CommandError("not every box was entered and left exactly once", 1);
        }
    });
}

}  // namespace mr
