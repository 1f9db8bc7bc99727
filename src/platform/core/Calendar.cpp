/*
 * Returns the date that was set, or else reads the system clock anew on each call.
 */
#include "platform/core/Calendar.h"

#include <ctime>

namespace mr {

Date Calendar::Today() const {
    return _today ? *_today : SystemToday();
}

Date Calendar::SystemToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0.
    return Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace mr
