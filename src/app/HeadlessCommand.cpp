/*
 * Declares the options of a windowless run and, once they are parsed, assembles the run from them.
 * Command-line values win over those of a recorded session, which win over the defaults. The data
 * folder, the script and the date are checked before the store is opened; then the runner is wired
 * up and run. Standard exceptions leave the callback as a CommandError, which carries the exit
 * code.
 */
#include "app/HeadlessCommand.h"

#include <fmt/format.h>

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "app/AppPaths.h"
#include "app/CliChecks.h"
#include "app/CommandError.h"
#include "app/GameStore.h"
#include "app/HeadlessRunner.h"
#include "app/Narrator.h"
#include "app/Replays.h"
#include "app/SessionOptions.h"
#include "platform/core/World.h"
#include "platform/input/InputScript.h"
#include "platform/log/Log.h"
#include "platform/resources/DataFolder.h"
#include "platform/sdk/EventsFile.h"
#include "platform/storage/MemoryKeyValueStore.h"
#include "platform/storage/SqliteKeyValueStore.h"

namespace mr {

namespace {

struct HeadlessOptions {
    int Frames = 0;
    std::string Store;
    uint64_t Seed = 0;
    std::string Data;
    std::string Input;
    std::string Scene;
    bool Trace = false;
    bool Narrate = false;
    SessionOptions Session;
};

}  // namespace

void AddHeadlessCommand(CLI::App& app) {
    CLI::App* headless =
        app.add_subcommand("headless", "Run the game without a window at 60 frames a second");
    auto options = std::make_shared<HeadlessOptions>();
    // Zero is accepted: the scene is still loaded and the closing line printed, but no frame runs.
    headless->add_option("--frames", options->Frames, "Number of frames to run")
        ->required()
        ->check(WholeNumberFrom(0))
        ->type_name("N");
    headless
        ->add_option("--store", options->Store,
                     "Store file (default: $XDG_DATA_HOME/monster-runner/store.db)")
        ->type_name("FILE");
    headless->add_option("--seed", options->Seed, "Seed of the game's chance")->type_name("S");
    headless->add_option("--data", options->Data, "Data folder (default: the game's data/)")
        ->type_name("DIR");
    headless
        ->add_option("--input", options->Input,
                     "Input script: JSON lines of frame and pointer state (default: no input); a "
                     "recorded session also brings its seed, date and store")
        ->check(ExistingFileCheck())
        ->type_name("FILE");
    headless
        ->add_option("--scene", options->Scene,
                     "Scene file to open instead of the scene list's scene 0")
        ->check(ExistingFileCheck())
        ->type_name("FILE");
    headless->add_flag("--trace", options->Trace,
                       "Print the run's trace: 't <frame> key=value ...' every 10 frames and "
                       "'e <frame> <event> key=value ...' lines");
    headless->add_flag("--narrate", options->Narrate,
                       "Tell the run in a player's words (gates, walls, coins, rage, the end) "
                       "instead of printing its lines");
    options->Session.AddTo(*headless);
    // The subcommand is captured so the callback can ask which options were really given; it
    // belongs to `app`, which is still alive while parsing.
    headless->callback([headless, options] {
        try {
            // The executable's own path is found through /proc, so no argv[0] is needed here.
            DataFolder::Set(ResolveDataDir(options->Data, nullptr));
            // The input script is read before the store is opened: a broken script leaves no
            // new store behind.
            std::unique_ptr<InputScript> script;
            if (!options->Input.empty()) {
                script = InputScript::Load(options->Input);
            }
            // A recorded session plays with what it was recorded with, unless told otherwise.
            const InputScript::Session recorded =
                script ? script->Recorded() : InputScript::Session{};
            uint64_t seed = options->Seed;
            // Asks whether the option was given rather than looking at its value, because 0 is
            // both the default and a seed someone may want. With a recorded seed of 7, no option
            // plays 7 and "--seed 0" plays 0.
            if (headless->count("--seed") == 0 && recorded.Seed) {
                seed = *recorded.Seed;
            }
            // Recorded values are merged into a copy, so the options stay as they were parsed.
            SessionOptions session = options->Session;
            if (session.Date.empty() && !recorded.Date.empty()) {
                session.Date = recorded.Date;
            }
            // Like the seed, a given --ads wins whatever its value is.
            if (headless->count("--ads") == 0 && !recorded.Ads.empty()) {
                session.Ads = recorded.Ads;
            }
            session.Today();  // a wrong date is refused before anything runs
            if (!recorded.Scenes.empty() && recorded.Scenes != Replays::ScenesVersion()) {
                Log::Warning(
                    "{} was recorded with other scenes (version {}, these are {}); it "
                    "may play differently",
                    options->Input, recorded.Scenes, Replays::ScenesVersion());
            }
            // A recording's store is played on a copy, so the player's saved game and events
            // stay as they are.
            std::filesystem::path storePath;
            std::unique_ptr<IKeyValueStore> store;
            // An explicit --store wins over the recorded one. When the copy is used, `storePath`
            // stays empty and the session set-up below receives that empty path.
            if (options->Store.empty() && recorded.Store) {
                auto copy = std::make_unique<MemoryKeyValueStore>();
                Replays::FillStore(*copy, *recorded.Store);
                store = std::move(copy);
            } else {
                storePath = options->Store.empty() ? DefaultStorePath()
                                                   : std::filesystem::path(options->Store);
                store = OpenGameStore(storePath);
            }
            // Declared out here because the set-up hook fills it during Run, whose world is local
            // to that call: the events file has to last until that world is gone.
            std::unique_ptr<EventsFile> events;
            HeadlessRunner runner(*store, seed, std::cout);
            runner.SetWorldSetUp([&](World& world) { events = session.Apply(world, storePath); });
            if (script) {
                runner.SetInput(std::move(script));
            }
            runner.SetSceneFile(options->Scene);
            // The narrator is fed the run's lines through the sink, so narrating turns the trace
            // on even without --trace.
            runner.SetTrace(options->Trace || options->Narrate);
            Narrator narrator(std::cout);
            if (options->Narrate) {
                // The narrator is captured by reference, which holds because the sink is called
                // only while Run is going and the narrator outlives that call.
                runner.SetLineSink([&narrator](const std::string& line) { narrator.Line(line); });
            }
            const int failed = runner.Run(options->Frames);
            // Comes before the failure test so that the narration is finished even when the run
            // ends in an error.
            if (options->Narrate) {
                narrator.Finish();
            }
            if (failed > 0) {
                // The run went on in the old scene; for CI a level that cannot load is a
                // failure.
                throw CommandError(
                    fmt::format("{} scene load(s) failed during the run (see the errors above)",
                                failed),
                    1);
            }
        } catch (const CommandError&) {
            // CommandError is itself a std::exception, so without this handler the next one would
            // wrap it again and turn a code 2 into a 1.
            throw;
        } catch (const std::exception& e) {
            // Failures from the data folder, the script, the date or the store end up here with
            // code 1.
            throw CommandError(e.what(), 1);
        }
    });
}

}  // namespace mr
