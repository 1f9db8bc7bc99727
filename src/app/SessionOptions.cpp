/*
 * Declares a session's command-line options and carries them into a world. AddTo binds the options
 * to the fields, so the object must stay alive until the command line has been parsed; Today,
 * EventsPath and Apply read the fields afterwards. Apply sets the day, then the ads mode, then the
 * events output.
 */
#include "app/SessionOptions.h"

#include <cstdlib>

#include "app/AdsMode.h"
#include "app/CommandError.h"
#include "platform/core/Calendar.h"
#include "platform/core/World.h"
#include "platform/sdk/AnalyticsSdks.h"
#include "platform/sdk/EventsFile.h"

namespace mr {

void SessionOptions::AddTo(CLI::App& command) {
    command
        .add_option("--events", Events,
                    "Analytics events file, JSON lines (default: events.jsonl next to the "
                    "store; '-': standard output)")
        ->type_name("FILE");
    command
        .add_option("--date", Date,
                    "Today's date for the game (default: $MR_DATE, else the system clock)")
        ->type_name("YYYY-MM-DD");
    command
        .add_option("--ads", Ads,
                    "Simulated ads: fill (default), nofill (none load), fail (none display), "
                    "skip (rewarded ads closed before their reward)")
        ->check(CLI::IsMember(AdsMode::Names()))
        ->type_name("MODE");
}

std::optional<mr::Date> SessionOptions::Today() const {
    std::string text = Date;
    // Kept beside the text so that the error names the place the wrong day came from.
    std::string source = "--date";
    if (text.empty()) {
        const char* variable = std::getenv(DateVariable);
        // An empty variable counts as unset instead of failing as a wrong day.
        if (variable == nullptr || *variable == '\0') {
            return std::nullopt;
        }
        text = variable;
        source = DateVariable;
    }
    std::optional<mr::Date> day = mr::Date::ParseIso(text);
    if (!day) {
        throw CommandError(source + " '" + text + "' is not a day in the form YYYY-MM-DD", 2);
    }
    return day;
}

std::filesystem::path SessionOptions::EventsPath(const std::filesystem::path& store) const {
    return Events.empty() ? store.parent_path() / "events.jsonl" : std::filesystem::path(Events);
}

std::unique_ptr<EventsFile> SessionOptions::Apply(World& world,
                                                  const std::filesystem::path& store) const {
    // Today throws for a bad text before the world has been touched.
    if (std::optional<mr::Date> day = Today()) {
        world.Require<Calendar>().SetToday(*day);
    }
    AdsMode::Apply(world, Ads);
    if (Events.empty() && store.empty()) {
        return nullptr;
    }
    auto file = std::make_unique<EventsFile>(EventsPath(store));
    // The recorder's callback holds a plain pointer, while the caller gets the ownership. Dropping
    // the returned file while events still arrive would leave that pointer dangling.
    EventsFile* output = file.get();
    EventsRecorder& recorder = world.Require<AnalyticsSdks>().Recorder();
    recorder.SetOutput([output](const std::string& line) { output->WriteLine(line); });
    recorder.SetKeepRecords(false);
    return file;
}

}  // namespace mr
