#include <CLI/CLI.hpp>

#include <iostream>
#include <string>

#include "app/BenchCommand.h"
#include "app/CheckDataCommand.h"
#include "app/CommandError.h"
#include "app/EventsCommand.h"
#include "app/HeadlessCommand.h"
#include "app/SimulateCommand.h"
#include "app/StoreCommand.h"
#include "app/WindowCommand.h"
#include "platform/log/Log.h"

int main(int argc, char** argv) {
    CLI::App app("monster-runner");
    // Only warnings and errors reach stderr unless asked; stdout carries a command's output.
    mr::Log::SetMinimumLevel(mr::Log::Level::Warning);
    std::string logLevel = "warning";
    app.add_option("--log", logLevel, "Log lines shown on stderr from this level up")
        ->check(CLI::IsMember({"debug", "info", "warning", "error"}))
        ->type_name("LEVEL")
        ->each([](const std::string& level) {
            using L = mr::Log::Level;
            mr::Log::SetMinimumLevel(level == "debug"   ? L::Debug
                                     : level == "info"  ? L::Info
                                     : level == "error" ? L::Error
                                                        : L::Warning);
        });
    // `monster-runner headless --log debug ...` works as well as before the sub-command.
    app.fallthrough();
    mr::AddStoreCommand(app);
    mr::AddHeadlessCommand(app);
    mr::AddBenchCommand(app);
    mr::AddCheckDataCommand(app);
    mr::AddEventsCommand(app);
    mr::AddSimulateCommand(app);
    // After the others: the window's bench joins `bench`; no sub-command opens the window.
    mr::AddWindowCommands(app);
    app.require_subcommand(0, 1);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return e.get_exit_code() == 0 ? app.exit(e) : (app.exit(e), 2);
    } catch (const mr::CommandError& e) {
        std::cerr << e.what() << "\n";
        return e.Code();
    }
    return 0;
}
