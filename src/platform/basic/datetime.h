#pragma once
// The current date as the reports print it, and the seconds timer.
#include <optional>
#include <string>

namespace kv {

struct CivilDate {
    int year = 0, month = 0, day = 0;
};

// Today's local date; tests fix it with SetTodayForTests so that report texts repeat.
CivilDate Today();
void SetTodayForTests(std::optional<CivilDate> date);  // nullopt: back to the clock

// Month, day and four-digit year joined by hyphens, month and day in two digits: "12-10-2026".
std::string DateText(const CivilDate& d);
std::string DateText();
// The short date form the graphs put in their captions: month and day without leading zeros, "12/1/2026".
std::string ShortDateText(const CivilDate& d);
std::string ShortDateText();

// Seconds since local midnight, with fractions.
double Timer();

}  // namespace kv
