#pragma once
// Time stamps in Unix seconds and calendar-day comparisons in local time. The clock can be
// replaced, so tests can stand at any instant (midnight, the turn of the year); the local time
// zone is the process's (TZ).

#include <cstdint>
#include <functional>

namespace bm {

// A local calendar date and time of day.
struct DateTime {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int dayOfYear = 1;  // 1 to 366

    bool SameDate(const DateTime& o) const {
        return year == o.year && month == o.month && day == o.day;
    }
    bool DateAfter(const DateTime& o) const {
        if (year != o.year) return year > o.year;
        if (month != o.month) return month > o.month;
        return day > o.day;
    }
};

class TimeUtil {
public:
    // Milliseconds since 1970-01-01 00:00 UTC; an empty clock restores the system clock.
    using Clock = std::function<std::int64_t()>;
    static void SetClock(Clock clock);

    static std::int64_t NowUnixMillis();
    static std::int64_t NowUnixSeconds();

    // Whole seconds since the epoch, as the stored time stamps keep them (32-bit).
    static int GetCurentUnixTimeStamp();
    static DateTime UnixTimeStampToDateTime(double seconds);
    // stamp1's local calendar date is after stamp2's.
    static bool IsLater(double stamp1, double stamp2);
    // Both stamps fall on the same local calendar date.
    static bool IsSameDay(double stamp1, double stamp2);
    // The local date and time as seconds since the epoch.
    static std::int64_t ConverToUnixTimestamp(const DateTime& date);
    static double GetCurentJavaTimeStamp();
    static DateTime JavaTimeStampToDateTime(double milliseconds);
};

}  // namespace bm
