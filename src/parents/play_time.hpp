#pragma once

#include <cstdint>
#include <string>

#include "core/settings.hpp"

// How long each child plays, day by day, and the daily play time a grown-up may set: once it is
// used up, the game finishes the customer at the till and then asks for a break.
namespace parents {

// Today as "YYYY-MM-DD" in local time. Tests set a day of their own (empty: the real clock).
std::string Today();
void SetTodayForTests(std::string day);

// The day that many days before the given one ("2026-03-01", 1 -> "2026-02-28").
std::string DaysBefore(const std::string& day, int days);

// The short English name of the day's weekday ("Mon").
std::string WeekdayName(const std::string& day);

std::int64_t SecondsOn(const Profile& profile, const std::string& day);
// Today and the six days before it.
std::int64_t SecondsThisWeek(const Profile& profile);

// Adds played time to the playing child's today (kept in memory; the settings file keeps it
// when it is next saved).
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
