#pragma once

#include <optional>

#include "platform/core/Date.h"
#include "platform/core/WorldSystem.h"

namespace mr {

class World;

// Today's date for the game: the system clock's local date, unless the host set one (a
// `--date` run, so registration and retention can be played across days).
class Calendar final : public WorldSystem {
public:
    explicit Calendar(World&) {}

    Date Today() const;
    void SetToday(const Date& today) { _today = today; }

    // The system clock's local date.
    static Date SystemToday();

private:
    std::optional<Date> _today;
};

}  // namespace mr
