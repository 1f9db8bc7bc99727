/*
 * Names the recording files, writes and reads back their header values, and digests the scene
 * files. NewSession makes room in the folder and returns a free name without creating the file.
 * Header puts the store's values and the ScenesVersion digest into one JSON line, and FillStore
 * takes such values back by their JSON type, so the two must agree on how a float is written.
 */
#include "app/Replays.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

#include "platform/resources/DataFolder.h"
#include "platform/serialization/JsonFloat.h"
#include "platform/storage/IKeyValueStore.h"

namespace mr {
namespace {

constexpr const char* Prefix = "session-";
constexpr const char* Extension = ".jsonl";

// Both ends of the name must match, so other files in the folder are neither counted nor deleted
// by NewSession.
bool IsSession(const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    return name.starts_with(Prefix) && name.ends_with(Extension);
}

// FNV-1a over the bytes of a file, folded into `hash`; a missing file adds its name only.
uint64_t Fold(uint64_t hash, const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    auto add = [&hash](unsigned char byte) {
        hash ^= byte;
        hash *= 1099511628211ull;
    };
    // The name goes in before the contents, so renaming a file changes the digest even when its
    // bytes stay the same.
    for (char c : file.filename().string()) {
        add(static_cast<unsigned char>(c));
    }
    for (std::istreambuf_iterator<char> it(in), end; it != end; ++it) {
        add(static_cast<unsigned char>(*it));
    }
    return hash;
}

}  // namespace

std::filesystem::path Replays::Folder(const std::filesystem::path& store) {
    return store.parent_path() / "replays";
}

std::filesystem::path Replays::NewSession(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    std::vector<std::filesystem::path> sessions;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file() && IsSession(entry.path())) {
            sessions.push_back(entry.path());
        }
    }
    std::sort(sessions.begin(), sessions.end());
    // Runs until Kept - 1 are left, which makes room for the new one: with 12 files and Kept at 10
    // it removes the first three.
    while (static_cast<int>(sessions.size()) >= Kept) {
        std::filesystem::remove(sessions.front());
        sessions.erase(sessions.begin());
    }
    const auto now = std::chrono::system_clock::now();
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    // Fixed-width fields, with the milliseconds padded to three digits, let the sort above follow
    // time. The clock is cut to seconds first because fmt would otherwise print a fraction with
    // %S.
    const std::string stamp = fmt::format("{:%Y%m%d-%H%M%S}-{:03}",
                                          std::chrono::floor<std::chrono::seconds>(now), millis);
    std::filesystem::path file = folder / (Prefix + stamp + Extension);
    for (int n = 2; std::filesystem::exists(file); ++n) {
        file = folder / fmt::format("{}{}-{}{}", Prefix, stamp, n, Extension);
    }
    return file;
}

std::string Replays::Header(Vec2 screen, uint64_t seed, const Date& today,
                            const std::string& adsMode, const IKeyValueStore& store) {
    Json values = Json::object();
    for (const std::string& key : store.Keys()) {
        if (auto value = store.Get(key)) {
            std::visit(
                [&](const auto& v) {
                    if constexpr (std::is_same_v<std::decay_t<decltype(v)>, float>) {
                        values[key] = FloatToJson(v);
                    } else {
                        values[key] = v;
                    }
                },
                *value);
        }
    }
    Json header = Json::object();
    header["screen"] = {static_cast<int>(screen.x), static_cast<int>(screen.y)};
    header["seed"] = seed;
    header["date"] = today.Iso();
    header["ads"] = adsMode;
    header["scenes"] = ScenesVersion();
    header["store"] = std::move(values);
    // Bytes that are not UTF-8 become U+FFFD; the default handler would throw and lose the header.
    return header.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Replays::FillStore(IKeyValueStore& store, const nlohmann::ordered_json& values) {
    for (const auto& [key, value] : values.items()) {
        // Only numbers parsed as whole pass the integer test, so 3 is stored as an int and 3.0 as
        // a float.
        if (value.is_number_integer()) {
            store.SetInt(key, value.get<int>());
        } else if (value.is_number_float()) {
            store.SetFloat(key, value.get<float>());
        } else if (value.is_string()) {
            store.SetString(key, value.get<std::string>());
        } else {
            throw std::runtime_error("the recorded store's \"" + key +
                                     "\" is no int, float or string");
        }
    }
}

std::string Replays::ScenesVersion() {
    const std::filesystem::path scenes = DataFolder::Get() / "scenes";
    uint64_t hash = Fold(14695981039346656037ull, scenes / "scenes.json");
    std::set<std::string> files;
    std::ifstream in(scenes / "scenes.json");
    // Parsing without exceptions gives a discarded value for a missing or broken list. That is no
    // array, so the digest then covers scenes.json alone.
    const Json list = Json::parse(in, nullptr, false);
    if (list.is_array()) {
        for (const Json& entry : list) {
            if (entry.is_object() && entry.contains("file") && entry["file"].is_string()) {
                // The set drops duplicates and sorts the names, so a file named twice is folded in
                // once.
                files.insert(entry["file"].get<std::string>());
            }
        }
    }
    for (const std::string& file : files) {
        hash = Fold(hash, scenes / file);
    }
    return fmt::format("{:016x}", hash);
}

}  // namespace mr
