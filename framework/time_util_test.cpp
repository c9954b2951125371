/*
 * Checks the day comparisons and stamp conversions against fixed instants. The fixture sets the
 * process's time zone through TZ, and the tests replace the clock where they need a known current
 * time. Both are process-wide, so TearDown puts them back for the tests that follow.
 */
#include "framework/time_util.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace bm {
namespace {

// Runs the test in a fixed local time zone (POSIX form, no zone database needed).
class TimeUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* tz = std::getenv("TZ")) oldTz_ = tz;
        // POSIX zone strings count hours west of Greenwich as positive, so the sign is the reverse
        // of the usual UTC+5 notation.
        UseZone("UTC-5");  // five hours east of Greenwich
    }
    void TearDown() override {
        if (oldTz_)
            setenv("TZ", oldTz_->c_str(), 1);
        else
            unsetenv("TZ");
        // The C library has to be told to read TZ again, or local conversions could keep using the
        // test's zone.
        tzset();
        TimeUtil::SetClock(nullptr);
    }
    static void UseZone(const char* tz) {
        setenv("TZ", tz, 1);
        tzset();
    }
    // Unix seconds of a UTC instant.
    static double Utc(int y, int mo, int d, int h, int mi = 0) {
        // timegm reads the fields as UTC whatever TZ says, so the stamps in the cases don't move
        // with the zone under test.
        std::tm t{};
        t.tm_year = y - 1900;
        t.tm_mon = mo - 1;
        t.tm_mday = d;
        t.tm_hour = h;
        t.tm_min = mi;
        return static_cast<double>(timegm(&t));
    }
    // Empty when TZ was not set at all, which TearDown restores by unsetting it.
    std::optional<std::string> oldTz_;
};

TEST_F(TimeUtilTest, DayComparisonsUseLocalCalendarDates) {
    struct Case {
        const char* what;
        double a, b;
        bool later, same;
    };
    // Local time is UTC+5: 19:00 UTC is already the next local day.
    const Case cases[] = {
        {"21 Dec against 20 Dec", Utc(2024, 12, 21, 10), Utc(2024, 12, 20, 10), true, false},
        {"10 Jan against 20 Dec of the year before", Utc(2025, 1, 10, 10), Utc(2024, 12, 20, 10),
         true, false},
        {"1 Jan against 31 Dec, across the new year", Utc(2025, 1, 1, 0), Utc(2024, 12, 31, 12),
         true, false},
        {"same day of the year, a year apart", Utc(2025, 3, 1, 10), Utc(2024, 3, 1, 10), true,
         false},
        {"20 Dec against 21 Dec", Utc(2024, 12, 20, 10), Utc(2024, 12, 21, 10), false, false},
        {"same local day, hours apart", Utc(2024, 6, 1, 1), Utc(2024, 6, 1, 18), false, true},
        {"across local midnight", Utc(2024, 6, 1, 19, 1), Utc(2024, 6, 1, 18, 59), true, false},
        {"same UTC date, different local dates", Utc(2024, 6, 1, 20), Utc(2024, 6, 1, 10), true,
         false},
    };
    // When the first date is earlier, both answers are false. Around local midnight, 19:01 UTC is
    // 00:01 on 2 June while 18:59 UTC is 23:59 on 1 June, so two minutes make a later day.
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(TimeUtil::IsLater(c.a, c.b), c.later);
        EXPECT_EQ(TimeUtil::IsSameDay(c.a, c.b), c.same);
    }
}

TEST_F(TimeUtilTest, ClockIsInjectableAndStampsIgnoreTheTimeZone) {
    TimeUtil::SetClock([] { return std::int64_t{1735689599999}; });  // 2024-12-31 23:59:59.999 UTC
    // The .999 must be cut off: rounding up would move the stamp into the next year.
    EXPECT_EQ(TimeUtil::GetCurentUnixTimeStamp(), 1735689599);
    EXPECT_EQ(TimeUtil::NowUnixSeconds(), 1735689599);
    EXPECT_DOUBLE_EQ(TimeUtil::GetCurentJavaTimeStamp(), 1735689599999.0);
    // Eight hours west of Greenwich. The stamp must stay the same, since only the conversion to a
    // date uses the zone.
    UseZone("UTC+8");
    EXPECT_EQ(TimeUtil::GetCurentUnixTimeStamp(), 1735689599);

    DateTime west = TimeUtil::UnixTimeStampToDateTime(1735689599);
    EXPECT_EQ(west.year, 2024);
    // 23:59 UTC less eight hours is 15:59, still 31 December, which is day 366 because 2024 is a
    // leap year.
    EXPECT_EQ(west.hour, 15);
    EXPECT_EQ(west.dayOfYear, 366);
    UseZone("UTC-5");
    DateTime east = TimeUtil::JavaTimeStampToDateTime(1735689599999.0);
    // The same instant five hours east is 04:59 on 1 January, so the year changes as well.
    EXPECT_EQ(east.year, 2025);
    EXPECT_EQ(east.month, 1);
    EXPECT_EQ(east.day, 1);
    EXPECT_EQ(east.hour, 4);
    EXPECT_EQ(east.millisecond, 999);
    // The way back drops the 999 milliseconds and returns the whole second.
    EXPECT_EQ(TimeUtil::ConverToUnixTimestamp(east), 1735689599);

    // Past 2038 the stamps stay right internally.
    TimeUtil::SetClock([] { return std::int64_t{4102444800000}; });  // 2100-01-01 UTC
    // This value is above 2147483647, the largest a 32-bit int can hold, so it shows that the
    // 64-bit path is used.
    EXPECT_EQ(TimeUtil::NowUnixSeconds(), 4102444800);
    EXPECT_TRUE(TimeUtil::IsLater(4102444800.0, 4102444800.0 - 86400));
    TimeUtil::SetClock(nullptr);
    // With the clock removed the system time is back. The bound lies in November 2023, so a
    // correctly set machine is past it.
    EXPECT_GT(TimeUtil::NowUnixSeconds(), 1700000000);
}

}  // namespace
}  // namespace bm
