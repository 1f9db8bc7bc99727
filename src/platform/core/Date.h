#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mr {

// A calendar day (proleptic Gregorian), the unit of registration and retention.
struct Date {
    int Year = 2000;
    int Month = 1;  // 1 to 12
    int Day = 1;    // 1 to the month's length

    bool operator==(const Date&) const = default;

    bool IsValid() const;
    // Whole days from `from` to this day (negative when this day lies before).
    int DaysSince(const Date& from) const;

    // "YYYY-MM-DD", as the command line takes it; nullopt for any other text or no such day.
    static std::optional<Date> ParseIso(std::string_view text);
    std::string Iso() const;

    // The game's locale writes a short date as "dd/MM/yy" ('/' is its date separator); a
    // two-digit year stands for 2000 to 2099.
    std::string ShortText() const;
    static std::optional<Date> ParseShort(std::string_view text);

    // The locale's default date-and-time text of the day's midnight: "MM/dd/yyyy HH:mm:ss".
    std::string MidnightText() const;
    static std::optional<Date> ParseMidnightText(std::string_view text);
};

}  // namespace mr
