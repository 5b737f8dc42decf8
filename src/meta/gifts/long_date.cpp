/*
 * Converts between a calendar day and its long English text. Both directions share the same name
 * tables, and parsing calls the formatter to check its own result. Only text that the formatter
 * would write itself is therefore accepted.
 */
#include "meta/gifts/long_date.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <sstream>

namespace keyhole::meta {

namespace {

constexpr std::array kWeekdays{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr std::array kMonths{"January", "February", "March",     "April",   "May",      "June",
                             "July",    "August",   "September", "October", "November", "December"};

}  // namespace

std::string ToLongDate(std::chrono::local_days day) {
    const std::chrono::year_month_day date(day);
    // The weekday encoding starts at 0 for Sunday, but months start at 1, hence the subtraction.
    // The day is padded to two digits, so "05 March 2026" parses back and "5 March 2026" does not.
    return fmt::format("{}, {:02} {} {}", kWeekdays[std::chrono::weekday(day).c_encoding()],
                       static_cast<unsigned>(date.day()), kMonths[static_cast<unsigned>(date.month()) - 1],
                       static_cast<int>(date.year()));
}

std::optional<std::chrono::local_days> ParseLongDate(const std::string& text) {
    std::istringstream words(text);
    // The classic locale keeps a global locale's digit grouping out of the number parsing.
    words.imbue(std::locale::classic());
    std::string weekday;
    std::string monthName;
    unsigned day = 0;
    int year = 0;
    words >> weekday >> day >> monthName >> year;

    // An unknown or absent month is found at the end of the table, index 12, and becomes month 13,
    // which ok() rejects below.
    const auto month = static_cast<unsigned>(std::ranges::find(kMonths, monthName) - kMonths.begin()) + 1;
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
    // Writing it back rejects a wrong weekday, trailing text and numbers that were cut to size.
    if (!date.ok() || ToLongDate(std::chrono::local_days(date)) != text) return std::nullopt;
    return std::chrono::local_days(date);
}

}  // namespace keyhole::meta
