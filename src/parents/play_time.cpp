#include "parents/play_time.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>

#include "language/current_language.hpp"
#include "parents/profiles.hpp"

namespace parents {
namespace {

constexpr std::size_t kDaysKept = 14;

std::string& TestDay() {
    static std::string day;
    return day;
}

std::function<std::time_t()>& TestClock() {
    static std::function<std::time_t()> clock;
    return clock;
}

// The day whose play time counts now. It follows the clock forward (midnight, a clock set
// ahead, a zone further east), never back: a clock set back, or a zone further west, keeps the
// time counting on the day it counted on, so the daily limit cannot be left behind.
std::string& CountingDay() {
    static std::string day;
    return day;
}

// The day the grown-up's "play on" was given for.
std::string& PlayOnDay() {
    static std::string day;
    return day;
}

// Seconds of play the grown-up's "play on" allows beyond the daily time, for today.
double& PlayOnSeconds() {
    static double seconds = 0;
    return seconds;
}

// Played fractions of a second, not yet whole seconds in the record.
double& Carry() {
    static double carry = 0;
    return carry;
}

// Days since 1970-01-01 from a civil date, and back (the proleptic Gregorian calendar).
long DaysFromCivil(int y, int m, int d) {
    // January and February count as the end of the previous year, which puts the leap day last.
    // For 1970-01-01 the year becomes 1969 and the day of the year 306, and the result is 0.
    y -= m <= 2;
    // Integer division rounds toward zero, so negative years are shifted first to land in the
    // right 400-year era.
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yearOfEra = y - era * 400;
    const long dayOfYear = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

std::string CivilFromDays(long z) {
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long dayOfEra = z - era * 146097;
    const long yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long mp = (5 * dayOfYear + 2) / 153;
    const int d = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const long y = yearOfEra + era * 400 + (m <= 2);
    char text[40];
    std::snprintf(text, sizeof text, "%04ld-%02d-%02d", y, m, d);
    return text;
}

Profile& Playing() {
    return CurrentSettings().profiles[CurrentProfileIndex()];
}

const std::string& DayCounting() {
    const std::string today = Today();
    std::string& counting = CountingDay();
    if (counting.empty() || today > counting) counting = today;
    return counting;
}

// Newest last; the day counting now is kept whatever its place, so its entry is always there.
void KeepTwoWeeks(std::vector<std::pair<std::string, std::int64_t>>& days,
                  const std::string& counting) {
    std::sort(days.begin(), days.end());
    while (days.size() > kDaysKept) {
        auto oldest = days.begin();
        if (oldest->first == counting) ++oldest;
        days.erase(oldest);
    }
}

}  // namespace

std::string Today() {
    if (!TestDay().empty()) return TestDay();
    const std::time_t now = TestClock() ? TestClock()() : std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

void SetTodayForTests(std::string day) {
    TestDay() = std::move(day);
}

void SetClockForTests(std::function<std::time_t()> clock) {
    TestClock() = std::move(clock);
}

std::string DaysBefore(const std::string& day, int days) {
    int y = 1970, m = 1, d = 1;
    // Text that does not read as three numbers is handed back unchanged.
    if (std::sscanf(day.c_str(), "%d-%d-%d", &y, &m, &d) != 3) return day;
    return CivilFromDays(DaysFromCivil(y, m, d) - days);
}

std::string WeekdayName(const std::string& day) {
    int y = 1970, m = 1, d = 1;
    if (std::sscanf(day.c_str(), "%d-%d-%d", &y, &m, &d) != 3) return "";
    // 1970-01-01 was a Thursday.
    static const char* kNames[] = {"day_thu", "day_fri", "day_sat", "day_sun",
                                   "day_mon", "day_tue", "day_wed"};
    const long days = DaysFromCivil(y, m, d);
    // The remainder is negative for days before 1970, so 7 is added: day -1 gives 6, a Wednesday.
    return language::Text(kNames[((days % 7) + 7) % 7]);
}

std::int64_t SecondsOn(const Profile& profile, const std::string& day) {
    for (const auto& [key, seconds] : profile.secondsPerDay)
        if (key == day) return seconds;
    return 0;
}

std::int64_t SecondsThisWeek(const Profile& profile) {
    const std::string today = Today();
    std::int64_t sum = 0;
    for (int back = 0; back < 7; ++back) sum += SecondsOn(profile, DaysBefore(today, back));
    return sum;
}

void AddPlayTime(double seconds) {
    if (!(seconds > 0)) return;
    double& carry = Carry();
    carry += seconds;
    const auto whole = static_cast<std::int64_t>(std::floor(carry));
    if (whole == 0) return;
    carry -= static_cast<double>(whole);

    auto& days = Playing().secondsPerDay;
    const std::string day = DayCounting();
    const auto isDay = [&](const auto& d) { return d.first == day; };
    if (std::find_if(days.begin(), days.end(), isDay) == days.end()) {
        days.emplace_back(day, 0);
        KeepTwoWeeks(days, day);
    }
    // A day has no more than 24 hours, whatever the clock did.
    auto& played = std::find_if(days.begin(), days.end(), isDay)->second;
    played = std::min<std::int64_t>(played + whole, 24 * 3600);
}

void CountLevelPlayed() {
    ++Playing().levelsPlayed;
    SaveCurrentSettings();
}

bool BreakIsDue() {
    const int minutes = CurrentSettings().dailyMinutes;
    if (minutes <= 0) return false;
    const std::string& day = DayCounting();
    const double playOn = PlayOnDay() == day ? PlayOnSeconds() : 0;
    return static_cast<double>(SecondsOn(Playing(), day)) >= minutes * 60.0 + playOn;
}

void LetPlayOn() {
    // The time played so far no longer counts against today's limit.
    const std::string& day = DayCounting();
    PlayOnDay() = day;
    PlayOnSeconds() = static_cast<double>(SecondsOn(Playing(), day));
}

void ResetPlayOn() {
    PlayOnSeconds() = 0;
    PlayOnDay().clear();
    CountingDay().clear();
    Carry() = 0;
}

}  // namespace parents
