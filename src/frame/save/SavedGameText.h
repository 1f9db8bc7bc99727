#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mr {

class GameData;

// The stored JSON form of a saved game: written compactly, members in declaration order,
// floats in their shortest form (0.0, 1.0). Reading never throws on a bad text: what cannot
// be used takes its new-game value and is reported, so a damaged save loses as little as
// possible.
class SavedGameText {
public:
    struct ReadResult {
        // Null when the text is not a JSON object at all.
        std::shared_ptr<GameData> Data;
        // Why `Data` is null.
        std::string Failure;
        // Members that took their new-game values (missing, of the wrong type, out of range,
        // bound to the wrong rule asset) or were dropped (unknown), each "path: reason".
        std::vector<std::string> Replaced;
    };

    static std::string Write(GameData& game);
    // Needs the upgrade rule assets (see GameData::CreateNewGameData).
    static ReadResult Read(std::string_view text);
};

}  // namespace mr
