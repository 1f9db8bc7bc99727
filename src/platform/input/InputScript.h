#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/input/IInputSource.h"

namespace mr {

// Scripted input for headless runs: JSON lines, each the pointer's state from that frame on,
//   {"frame": 12, "x": 540, "y": 300, "down": true}
// in screen pixels with the origin bottom left; frames count from 0 (the world's first frame)
// and must grow from line to line. The screen is 1080 x 1920 unless the first line is
// {"screen": [w, h]}, which a recorded session extends with what it was played with:
// {"screen": [w, h], "seed": S, "date": "YYYY-MM-DD", "ads": "<mode>", "scenes": "<version>",
//  "store": {...}}
// (the store's keys and values when the session began). Blank lines are skipped. Before the
// first line the pointer is up at (0, 0). While the pointer is down it is also one finger
// (id 0), as on a phone.
//
// A line can also tap a button by name, {"frame": 12, "tap": "GameStartButton"}: the pointer
// goes down in that frame at the centre of the button the tap resolver finds for the name (the
// host looks in the running scene), and up at the same place in the next frame, so the next
// line's frame must come after that. A name the resolver does not know throws, naming the line.
class InputScript final : public IInputSource {
public:
    struct Key {
        int64_t Frame = 0;
        Vec2 Position{0.0f};
        bool Down = false;
        // A tap by button name: Position is found when the tap's frame comes.
        std::string Tap;
        bool TapResolved = false;
        int Line = 0;
    };
    // The screen point of a button by its name, or none when the scene has no such button.
    using TapResolver = std::function<std::optional<Vec2>(const std::string& name)>;

    // Throw std::runtime_error "<name>: line <n>: <what is wrong>" for a bad line, and
    // "<name>: cannot open" for a file that cannot be read.
    static std::unique_ptr<InputScript> Load(const std::filesystem::path& file);
    static std::unique_ptr<InputScript> Parse(std::istream& in, const std::string& name);

    // What a recorded session's first line tells besides the screen; each member optional.
    struct Session {
        std::optional<uint64_t> Seed;
        std::string Date;
        std::string Ads;  // the simulated ads' mode
        std::string Scenes;
        std::optional<nlohmann::ordered_json> Store;  // an object of the store's values
    };

    Vec2 ScreenSize() const { return _screen; }
    const Session& Recorded() const { return _session; }
    const std::vector<Key>& Keys() const { return _keys; }

    void SetTapResolver(TapResolver resolver) { _tapResolver = std::move(resolver); }

    // Throws std::runtime_error "<name>: line <n>: ..." when a tap's button cannot be found.
    InputState Read(int64_t frame) override;

private:
    InputScript() = default;
    void ResolveTap(Key& key);

    std::string _name;
    TapResolver _tapResolver;
    Vec2 _screen{1080.0f, 1920.0f};
    Session _session;
    std::vector<Key> _keys;
};

}  // namespace mr
