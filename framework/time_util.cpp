/*
 * Turns Unix stamps into local calendar dates and back. Current time comes from NowUnixMillis,
 * which asks the replaceable clock first and the system clock otherwise, and the other
 * current-time methods build on it. Day comparisons convert both stamps through FromMillis, so
 * their result depends on the process's time zone.
 */
#include "framework/time_util.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace bm {
namespace {

TimeUtil::Clock& ClockSlot() {
    static TimeUtil::Clock clock;
    return clock;
}

DateTime FromMillis(std::int64_t millis) {
    // Rounds down below zero too, where plain division would round towards zero. For -1 ms this
    // gives second -1, and the millisecond field becomes -1 + 1000 = 999, so it stays within 0 to
    // 999.
    std::int64_t seconds = millis >= 0 ? millis / 1000 : -((-millis + 999) / 1000);
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&t, &local);
    DateTime d;
    // std::tm counts years from 1900, and months and days of the year from 0.
    d.year = local.tm_year + 1900;
    d.month = local.tm_mon + 1;
    d.day = local.tm_mday;
    d.hour = local.tm_hour;
    d.minute = local.tm_min;
    d.second = local.tm_sec;
    d.millisecond = static_cast<int>(millis - seconds * 1000);
    d.dayOfYear = local.tm_yday + 1;
    return d;
}

// Drops the fraction downwards: 1.9 becomes 1000 and -0.5 becomes -1000.
std::int64_t SecondsToMillis(double seconds) {
    return static_cast<std::int64_t>(std::floor(seconds)) * 1000;
}

}  // namespace

void TimeUtil::SetClock(Clock clock) {
    ClockSlot() = std::move(clock);
}

std::int64_t TimeUtil::NowUnixMillis() {
    if (ClockSlot()) return ClockSlot()();
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::int64_t TimeUtil::NowUnixSeconds() {
    std::int64_t ms = NowUnixMillis();
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

int TimeUtil::GetCurentUnixTimeStamp() {
    return static_cast<int>(NowUnixSeconds());
}

DateTime TimeUtil::UnixTimeStampToDateTime(double seconds) {
    return FromMillis(SecondsToMillis(seconds));
}

bool TimeUtil::IsLater(double stamp1, double stamp2) {
    // Compares dates only, so 23:00 is not later than 01:00 of the same local day.
    return UnixTimeStampToDateTime(stamp1).DateAfter(UnixTimeStampToDateTime(stamp2));
}

bool TimeUtil::IsSameDay(double stamp1, double stamp2) {
    return UnixTimeStampToDateTime(stamp1).SameDate(UnixTimeStampToDateTime(stamp2));
}

std::int64_t TimeUtil::ConverToUnixTimestamp(const DateTime& date) {
    std::tm local{};
    local.tm_year = date.year - 1900;
    local.tm_mon = date.month - 1;
    local.tm_mday = date.day;
    local.tm_hour = date.hour;
    local.tm_min = date.minute;
    local.tm_sec = date.second;
    // A negative value lets mktime work out whether daylight saving applies on that date. The
    // millisecond and dayOfYear fields play no part in the result.
    local.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&local));
}

double TimeUtil::GetCurentJavaTimeStamp() {
    return static_cast<double>(NowUnixMillis());
}

DateTime TimeUtil::JavaTimeStampToDateTime(double milliseconds) {
    return FromMillis(static_cast<std::int64_t>(std::floor(milliseconds)));
}

}  // namespace bm
