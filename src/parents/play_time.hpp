#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>

#include "core/settings.hpp"

// How long each child plays, day by day, and the daily play time a grown-up may set: once it is
// used up, the game finishes the customer at the till and then asks for a break.
namespace parents {

// Today as "YYYY-MM-DD" in local time. Tests set a day of their own (empty: the clock), or a
// clock of their own (empty: the system's); the local time zone is the process's (TZ).
std::string Today();
void SetTodayForTests(std::string day);
void SetClockForTests(std::function<std::time_t()> clock);

// The day that many days before the given one ("2026-03-01", 1 -> "2026-02-28").
std::string DaysBefore(const std::string& day, int days);

// The short English name of the day's weekday ("Mon").
std::string WeekdayName(const std::string& day);

std::int64_t SecondsOn(const Profile& profile, const std::string& day);
// Today and the six days before it.
std::int64_t SecondsThisWeek(const Profile& profile);

// Adds played time to the playing child's today (kept in memory; the settings file keeps it
// when it is next saved). Today is the day the time counts on: it goes forward with the clock,
// but a clock set back (or a zone further west) keeps counting on the same day, so the daily
// play time holds whatever the clock does.
void AddPlayTime(double seconds);
// A level was played to its end by the playing child.
void CountLevelPlayed();

// Whether the playing child's daily play time is used up and no grown-up let them play on.
bool BreakIsDue();
// A grown-up lets the child play on for another daily play time, from now.
void LetPlayOn();
// Forgets what was let (tests; each run of the game starts without it).
void ResetPlayOn();

}  // namespace parents
