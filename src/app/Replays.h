#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Date.h"
#include "platform/math/MathTypes.h"

namespace mr {

class IKeyValueStore;

// The recorded sessions of the window: input scripts in the `replays` folder next to the
// store, one per session, of which the newest `Kept` are kept.
struct Replays {
    static constexpr int Kept = 10;

    static std::filesystem::path Folder(const std::filesystem::path& store);
    // A new file name in `folder` for a session beginning now (wall clock, so names sort by
    // time), after removing the oldest sessions so that with the new one `Kept` remain.
    // Creates the folder. Throws std::filesystem::filesystem_error when it cannot.
    static std::filesystem::path NewSession(const std::filesystem::path& folder);

    // The recording's first line: the screen, seed, date, the simulated ads' mode, the scene
    // list's version and the store's values when the session begins.
    static std::string Header(Vec2 screen, uint64_t seed, const Date& today,
                              const std::string& adsMode, const IKeyValueStore& store);

    // Puts a header's "store" values into `store` (ints, floats and strings by their JSON
    // type). Throws std::runtime_error for a value of another type.
    static void FillStore(IKeyValueStore& store, const nlohmann::ordered_json& values);

    // A digest of the scene list and the scene files it names, as found in the data folder:
    // a replay of another version of the scenes may play differently.
    static std::string ScenesVersion();
};

}  // namespace mr
