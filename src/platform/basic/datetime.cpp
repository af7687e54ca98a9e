/*
 * Turns the system clock into local date texts and a seconds-of-day figure; a date set through
 * SetTodayForTests replaces the clock for Today and the texts without an argument, while Timer
 * still reads the clock.
 */
#include "platform/basic/datetime.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace kv {

namespace {
std::optional<CivilDate>& FixedToday() {
    // Built on the first call, so even a caller running during static initialisation finds it
    // ready.
    static std::optional<CivilDate> fixed;
    return fixed;
}

std::tm LocalNow(double* fraction) {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm tm{};
    localtime_r(&t, &tm);
    if (fraction) {
        const auto sinceSecond = now - std::chrono::system_clock::from_time_t(t);
        *fraction = std::chrono::duration<double>(sinceSecond).count();
    }
    return tm;
}
}  // namespace

CivilDate Today() {
    if (FixedToday()) return *FixedToday();
    const std::tm tm = LocalNow(nullptr);
    // tm counts years from 1900 and months from 0: 126 and 11 become 2026 and 12.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

void SetTodayForTests(std::optional<CivilDate> date) { FixedToday() = date; }

std::string DateText(const CivilDate& d) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", d.month, d.day, d.year);
    return buf;
}

std::string DateText() { return DateText(Today()); }

std::string ShortDateText(const CivilDate& d) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d/%d/%04d", d.month, d.day, d.year);
    return buf;
}

std::string ShortDateText() { return ShortDateText(Today()); }

double Timer() {
    double fraction = 0;
    const std::tm tm = LocalNow(&fraction);
    // Built from wall-clock fields, so it drops back to 0 at midnight; 01:02:03.5 gives 3723.5.
    return tm.tm_hour * 3600.0 + tm.tm_min * 60.0 + tm.tm_sec + fraction;
}

}  // namespace kv
