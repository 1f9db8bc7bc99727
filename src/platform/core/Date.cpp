/*
 * Converts calendar days to and from text and counts the days between two of them. Each parser
 * checks the exact length and the separators, reads its digit groups by position through Digits,
 * and leaves Checked to turn a missing group or an impossible day into nullopt. The writers and
 * DaysSince do not test validity themselves.
 */
#include "platform/core/Date.h"

#include <fmt/format.h>

#include <charconv>
#include <chrono>

namespace mr {
namespace {

std::chrono::year_month_day Ymd(const Date& date) {
    return std::chrono::year_month_day{std::chrono::year(date.Year),
                                       std::chrono::month(static_cast<unsigned>(date.Month)),
                                       std::chrono::day(static_cast<unsigned>(date.Day))};
}

// Exactly `digits` decimal digits at `at` in `text`.
std::optional<int> Digits(std::string_view text, size_t at, size_t digits) {
    if (at + digits > text.size()) {
        return std::nullopt;
    }
    int value = 0;
    for (size_t i = at; i < at + digits; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return std::nullopt;
        }
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

std::optional<Date> Checked(std::optional<int> year, std::optional<int> month,
                            std::optional<int> day) {
    if (!year || !month || !day) {
        return std::nullopt;
    }
    Date date{*year, *month, *day};
    return date.IsValid() ? std::optional<Date>(date) : std::nullopt;
}

}  // namespace

bool Date::IsValid() const {
    // The range tests run first because chrono's month and day hold only small values, so a large
    // number cast by Ymd need not survive intact. ok() then rejects days the month lacks, such as
    // 30 February.
    return Month >= 1 && Month <= 12 && Day >= 1 && Day <= 31 && Ymd(*this).ok();
}

int Date::DaysSince(const Date& from) const {
    // Both dates become day counts from one epoch, so month lengths and leap years need no
    // handling: 2024-03-01 since 2024-02-28 gives 2.
    const auto days = std::chrono::sys_days(Ymd(*this)) - std::chrono::sys_days(Ymd(from));
    return static_cast<int>(days.count());
}

std::optional<Date> Date::ParseIso(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    return Checked(Digits(text, 0, 4), Digits(text, 5, 2), Digits(text, 8, 2));
}

std::string Date::Iso() const {
    return fmt::format("{:04}-{:02}-{:02}", Year, Month, Day);
}

std::string Date::ShortText() const {
    // The century is dropped, so only years 2000 to 2099 come back unchanged through ParseShort.
    return fmt::format("{:02}/{:02}/{:02}", Day, Month, Year % 100);
}

std::optional<Date> Date::ParseShort(std::string_view text) {
    if (text.size() != 8 || text[2] != '/' || text[5] != '/') {
        return std::nullopt;
    }
    std::optional<int> year = Digits(text, 6, 2);
    // The day comes first in this form: "05/03/24" is 5 March 2024.
    return Checked(year ? std::optional<int>(2000 + *year) : std::nullopt, Digits(text, 3, 2),
                   Digits(text, 0, 2));
}

std::string Date::MidnightText() const {
    return fmt::format("{:02}/{:02}/{:04} 00:00:00", Month, Day, Year);
}

std::optional<Date> Date::ParseMidnightText(std::string_view text) {
    // The time of day is read but does not matter: the text names a day.
    if (text.size() != 19 || text[2] != '/' || text[5] != '/' || text[10] != ' ' ||
        text[13] != ':' || text[16] != ':' || !Digits(text, 11, 2) || !Digits(text, 14, 2) ||
        !Digits(text, 17, 2)) {
        return std::nullopt;
    }
    // Here the month comes first: "03/05/2024 00:00:00" is 5 March 2024.
    return Checked(Digits(text, 6, 4), Digits(text, 0, 2), Digits(text, 3, 2));
}

}  // namespace mr
