/*
 * Registers the analytics reader: it picks the file, has EventsSummary read it in one go and
 * writes the result to stdout in the chosen format.
 */
#include "app/EventsCommand.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "app/AppPaths.h"
#include "app/CommandError.h"
#include "app/EventsSummary.h"

namespace mr {

namespace {

struct SummaryOptions {
    std::string File;
    bool Csv = false;
};

}  // namespace

void AddEventsCommand(CLI::App& app) {
    CLI::App* events = app.add_subcommand("events", "Read the analytics events file");
    events->require_subcommand(1);
    CLI::App* summary = events->add_subcommand(
        "summary",
        "Per level: starts, completes, fails, restarts and time spent; ad starts by "
        "placement");
    // Owned jointly with the callback, since the parser fills these fields only after this
    // function has returned.
    auto options = std::make_shared<SummaryOptions>();
    summary
        ->add_option("file", options->File,
                     "Events file (default: events.jsonl next to the default store)")
        ->type_name("FILE");
    summary->add_flag("--csv", options->Csv, "Write CSV instead of aligned tables");
    summary->callback([options] {
        std::filesystem::path path;
        try {
            // DefaultStorePath can throw when the environment names no home; giving a file avoids
            // that call altogether.
            path = options->File.empty() ? DefaultStorePath().parent_path() / "events.jsonl"
                                         : std::filesystem::path(options->File);
        } catch (const std::exception& e) {
            throw CommandError(e.what(), 2);
        }
        std::error_code error;
        // On Linux a folder can be opened as a stream and fails only when read, so without this
        // test it would pass for an empty events file.
        if (std::filesystem::is_directory(path, error)) {
            throw CommandError("events file '" + path.string() + "' is a folder", 1);
        }
        std::ifstream in(path);
        if (!in) {
            throw CommandError("cannot read events file '" + path.string() + "'", 1);
        }
        const EventsSummary result = EventsSummary::Read(in);
        if (options->Csv) {
            result.WriteCsv(std::cout);
        } else {
            result.WriteTable(std::cout);
        }
        // Goes to stderr so that CSV redirected from stdout holds nothing but the tables.
        if (result.SkippedLines() > 0) {
            std::cerr << "skipped " << result.SkippedLines() << " lines that are no events\n";
        }
    });
}

}  // namespace mr
