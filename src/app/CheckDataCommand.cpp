/*
 * Registers a subcommand that finds the data folder, runs the checker over it and turns the
 * outcome into printed lines and an exit code.
 */
#include "app/CheckDataCommand.h"

#include <iostream>
#include <memory>
#include <string>

#include "app/AppPaths.h"
#include "app/CommandError.h"
#include "app/check/DataChecker.h"
#include "platform/log/Log.h"

namespace mr {

void AddCheckDataCommand(CLI::App& app) {
    CLI::App* check = app.add_subcommand(
        "check-data", "Check every scene, template and data asset; list each problem");
    // Shared with the callback, which runs after this function has returned and still needs the
    // parsed value.
    auto data = std::make_shared<std::string>();
    check->add_option("--data", *data, "Data folder (default: the game's data/)")->type_name("DIR");
    check->callback([data] {
        std::filesystem::path folder;
        try {
            // A folder that cannot be resolved ends with code 2, while problems found inside a
            // folder end with code 1.
            folder = ResolveDataDir(*data, nullptr);
        } catch (const std::exception& e) {
            throw CommandError(e.what(), 2);
        }
        // The problems go to stdout; the scenes' own log lines only when they are errors.
        Log::SetMinimumLevel(Log::Level::Error);
        std::vector<DataProblem> problems = DataChecker(folder).Run();
        for (const DataProblem& problem : problems) {
            std::cout << problem.Format() << "\n";
        }
        // Flushed before the throw so the problem lines come out ahead of the closing message on
        // stderr.
        std::cout.flush();
        if (!problems.empty()) {
            throw CommandError(
                std::to_string(problems.size()) + " problem(s) in " + folder.string(), 1);
        }
        std::cout << "data clean: " << folder.string() << "\n";
    });
}

}  // namespace mr
