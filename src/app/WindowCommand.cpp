/*
 * Turns command-line options into runs of the game in a window: playing it, saving one frame as a
 * PNG, or measuring frame times. Each registration function binds its options to shared values
 * that its callback also holds, so they outlive the function and are filled in when the callback
 * runs. Inside Guarded the callbacks keep one order: set the data folder, open the store, build a
 * WindowHost, name the scene file, run. Playing uses the saved store with vsync on; the other two
 * default to a store in memory and turn vsync off.
 */
#include "app/WindowCommand.h"

#include <fmt/format.h>

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/AppPaths.h"
#include "app/CliChecks.h"
#include "app/CommandError.h"
#include "app/GameStore.h"
#include "app/Replays.h"
#include "app/SessionOptions.h"
#include "app/WindowHost.h"
#include "app/WindowSize.h"
#include "platform/input/InputScript.h"
#include "platform/log/Log.h"
#include "platform/resources/DataFolder.h"
#include "platform/sdk/EventsFile.h"
#include "platform/storage/MemoryKeyValueStore.h"
#include "platform/storage/SqliteKeyValueStore.h"

namespace mr {

namespace {

// What every window command takes.
struct WindowArgs {
    // Kept as text until OptionsOf parses it, so a malformed size is reported there and not by the
    // option parser.
    std::string Size = "1280x720";
    bool Fullscreen = false;
    // Empty means --store was not given; OpenStore then picks the default file or memory,
    // depending on the command.
    std::string Store;
    uint64_t Seed = 0;
    std::string Data;
    std::string Scene;
};

// The options write straight into `args`, so the caller must keep that struct alive until parsing
// is over. The help text for --store is passed in because the default store differs between
// commands.
void AddCommonOptions(CLI::App& command, WindowArgs& args, const std::string& storeHelp) {
    command.add_option("--window", args.Size, "Window size in pixels")->type_name("WxH");
    command.add_flag("--fullscreen", args.Fullscreen, "Fill the screen");
    command.add_option("--store", args.Store, storeHelp)->type_name("FILE");
    command.add_option("--seed", args.Seed, "Seed of the game's chance")->type_name("S");
    command.add_option("--data", args.Data, "Data folder (default: the game's data/)")
        ->type_name("DIR");
    // The check runs during parsing, so a path it refuses stops the command before any window
    // opens.
    command
        .add_option("--scene", args.Scene, "Scene file to open instead of the scene list's scene 0")
        ->check(ExistingFileCheck())
        ->type_name("FILE");
}

// Builds the window's settings; "1280x720" becomes Width 1280 and Height 720. Vsync is the
// caller's choice and not an option, since waiting for the display would distort a measurement.
WindowOptions OptionsOf(const WindowArgs& args, bool vsync) {
    WindowOptions options;
    try {
        std::tie(options.Width, options.Height) = ParseWindowSize(args.Size);
    } catch (const std::invalid_argument& e) {
        // A malformed size counts as wrong use, hence code 2. Guarded passes a CommandError
        // through as it is, so the code survives.
        throw CommandError(e.what(), 2);
    }
    options.Fullscreen = args.Fullscreen;
    options.VSync = vsync;
    return options;
}

// The player's store (the default file unless --store), or a fresh in-memory one for
// commands that must not touch the saved game.
std::unique_ptr<IKeyValueStore> OpenStore(const WindowArgs& args, bool defaultToMemory) {
    // An explicit --store wins even for commands that default to memory: `screenshot --store a.db`
    // opens a.db, while plain `screenshot` starts from an empty store.
    if (args.Store.empty() && defaultToMemory) {
        return std::make_unique<MemoryKeyValueStore>();
    }
    return OpenGameStore(args.Store.empty() ? DefaultStorePath()
                                            : std::filesystem::path(args.Store));
}

// Runs a command body with the usual failure forms: wrong use exits 2, failures 1.
template <class F>
void Guarded(F&& body) {
    // Handlers are tried from top to bottom, so the general std::exception one must stay last, or
    // it would take over the cases that need their own code or hint.
    try {
        body();
    } catch (const CommandError&) {
        // Rethrown untouched to keep its own exit code, such as the 2 from OptionsOf; wrapping it
        // again would turn that into 1.
        throw;
    } catch (const WindowError& e) {
        throw CommandError(std::string(e.what()) +
                               " (without a display: run under xvfb-run -a, or use "
                               "'monster-runner headless')",
                           1);
    } catch (const std::exception& e) {
        throw CommandError(e.what(), 1);
    }
}

// The input script named by --input, or none (the pointer stays up).
std::unique_ptr<IInputSource> ScriptOf(const std::string& file) {
    return file.empty() ? nullptr : InputScript::Load(file);
}

// The file a new session is recorded into, or none (with a warning) when the replays folder
// cannot be written: the game is played all the same.
std::filesystem::path RecordingFile(const std::filesystem::path& store) {
    try {
        return Replays::NewSession(Replays::Folder(store));
    } catch (const std::exception& e) {
        Log::Warning("this session is not recorded: {}", e.what());
        // WindowHost::Play takes an empty path as no recording.
        return {};
    }
}

// Puts the play options on the app itself and not on a sub-command, so playing is what happens
// when no sub-command is named.
void AddPlay(CLI::App& app) {
    auto args = std::make_shared<WindowArgs>();
    auto session = std::make_shared<SessionOptions>();
    auto frames = std::make_shared<int>(0);
    auto input = std::make_shared<std::string>();
    auto trace = std::make_shared<bool>(false);
    AddCommonOptions(app, *args, "Store file (default: $XDG_DATA_HOME/monster-runner/store.db)");
    session->AddTo(app);
    app.add_option("--frames", *frames, "Stop after N frames (default: when the window closes)")
        ->check(WholeNumberFrom(0))
        ->type_name("N");
    app.add_option("--input", *input, "Play this input script instead of the mouse")
        ->check(ExistingFileCheck())
        ->type_name("FILE");
    app.add_flag("--trace", *trace, "Print the run's trace, as headless --trace");
    // The shared pointers are captured by value, which keeps the option values alive after AddPlay
    // returns. The app is captured by reference and must still exist when the callback runs.
    app.callback([&app, args, session, frames, input, trace] {
        // CLI11 runs the app's own callback even after a sub-command was parsed. Without this
        // return, `screenshot` would go on to open a second window and play.
        if (!app.get_subcommands().empty()) {
            return;
        }
        session->Today();  // a wrong date is refused before the window opens
        Guarded([&] {
            // Must come before the host is built, because its constructor loads the scene list
            // from the data folder.
            DataFolder::Set(ResolveDataDir(args->Data, nullptr));
            // Worked out here as well as in OpenStore because the session and the recording need
            // the path itself, not the opened store.
            const std::filesystem::path storePath =
                args->Store.empty() ? DefaultStorePath() : std::filesystem::path(args->Store);
            auto store = OpenStore(*args, false);
            WindowHost host(*store, OptionsOf(*args, true), args->Seed);
            // Held in a named variable so that it lives until Play returns; as a discarded
            // temporary it would be destroyed at once. Declared after the host, it is also
            // destroyed before it.
            const std::unique_ptr<EventsFile> events = session->Apply(host.GetWorld(), storePath);
            host.SetSceneFile(args->Scene);
            host.SetRecording(RecordingFile(storePath), session->Ads);
            host.SetTrace(*trace);
            host.Play(*frames, ScriptOf(*input));
        });
    });
}

void AddScreenshot(CLI::App& app) {
    CLI::App* command = app.add_subcommand(
        "screenshot", "Render frames of the game in a window and save the last one as a PNG");
    auto args = std::make_shared<WindowArgs>();
    auto frames = std::make_shared<int>(1);
    auto out = std::make_shared<std::string>();
    auto input = std::make_shared<std::string>();
    command->add_option("--frames", *frames, "Frames of 1/60 s to run")
        ->required()
        ->check(WholeNumberFrom(1))
        ->type_name("N");
    command->add_option("--out", *out, "The PNG to write")->required()->type_name("FILE.png");
    command->add_option("--input", *input, "Input script (JSON lines), as for headless runs")
        ->type_name("FILE");
    AddCommonOptions(*command, *args, "Store file (default: a fresh game in memory)");
    command->callback([args, frames, out, input] {
        Guarded([&] {
            DataFolder::Set(ResolveDataDir(args->Data, nullptr));
            // Loaded before the window is created, so a script that cannot be read fails without a
            // window flashing up.
            std::unique_ptr<IInputSource> script = ScriptOf(*input);
            auto store = OpenStore(*args, true);
            WindowHost host(*store, OptionsOf(*args, false), args->Seed);
            host.SetSceneFile(args->Scene);
            host.Capture(*frames, std::move(script), *out);
            // Reached only when Capture returned without throwing, so the line is not printed for
            // a failed run.
            std::cout << "wrote " << *out << "\n";
        });
    });
}

void AddBench(CLI::App& app) {
    // `bench` may already hold other workloads; render joins them.
    auto found = app.get_subcommands([](CLI::App* c) { return c->get_name() == "bench"; });
    // Called with a filter, get_subcommands searches the registered sub-commands; without
    // arguments, as in AddPlay, it gives those that were parsed.
    CLI::App* bench = found.empty() ? nullptr : found.front();
    if (bench == nullptr) {
        bench = app.add_subcommand("bench", "Measure parts of the game");
        // Makes a bare `bench` a usage error, since it measures nothing by itself.
        bench->require_subcommand(1);
    }
    CLI::App* render =
        bench->add_subcommand("render", "Frame time of the game in a window, by share");
    auto args = std::make_shared<WindowArgs>();
    auto frames = std::make_shared<int>(600);
    auto skip = std::make_shared<int>(0);
    auto input = std::make_shared<std::string>();
    render->add_option("--frames", *frames, "Frames of 1/60 s to measure")
        ->check(WholeNumberFrom(1))
        ->type_name("N");
    render->add_option("--skip", *skip, "Frames played before the measured ones (default 0)")
        ->check(WholeNumberFrom(0))
        ->type_name("N");
    render->add_option("--input", *input, "Input script (JSON lines), as for headless runs")
        ->type_name("FILE");
    AddCommonOptions(*render, *args, "Store file (default: a fresh game in memory)");
    render->callback([args, frames, skip, input] {
        Guarded([&] {
            DataFolder::Set(ResolveDataDir(args->Data, nullptr));
            std::unique_ptr<IInputSource> script = ScriptOf(*input);
            auto store = OpenStore(*args, true);
            // Kept in a variable because the report below prints the requested width and height.
            const WindowOptions options = OptionsOf(*args, false);
            WindowHost host(*store, options, args->Seed);
            host.SetSceneFile(args->Scene);
            const WindowHost::Timings t = host.Measure(*frames, std::move(script), *skip);
            // Timings are in seconds per frame; 0.0125 is printed as 12.500 ms.
            auto ms = [](double seconds) { return seconds * 1000.0; };
            std::cout << fmt::format(
                "{}x{}, {} frames, {} meshes in the last frame\n"
                "frame {:.3f} ms: game {:.3f} ms, renderer {:.3f} ms, present {:.3f} ms\n"
                "median frame {:.3f} ms\n",
                options.Width, options.Height, *frames, t.Meshes, ms(t.Frame), ms(t.Game),
                ms(t.Renderer), ms(t.Present), ms(t.MedianFrame));
        });
    });
}

}  // namespace

// Expects an app that is not parsed yet. AddBench looks for an existing `bench`, so workloads
// registered earlier under that name are kept.
void AddWindowCommands(CLI::App& app) {
    AddPlay(app);
    AddScreenshot(app);
    AddBench(app);
}

}  // namespace mr
