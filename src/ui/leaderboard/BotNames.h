#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace mr {

// The names the leaderboard gives its made-up players.
class BotNames final : public Component {
    MR_COMPONENT(BotNames)

public:
    BotNames();

    // A uniformly random name of the whole list, from the world's chance; names can repeat.
    const std::string& GetName();
    const std::vector<std::string>& Names() const { return _names; }

private:
    std::vector<std::string> _names;
};

}  // namespace mr
