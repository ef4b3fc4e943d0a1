/*
 * Checks DateTime and TimeSpan through their texts, their arithmetic and the system's time zone.
 * Texts that carry an offset are turned to universal time unless the caller asks otherwise.
 * Results beyond the calendar's range throw, while the conversion to local time stays at the
 * greatest value instead.
 */
#include "base/time/DateTime.h"

#include "base/Error.h"

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>

namespace Base {

TEST(DateTimeTest, ReadsEveryFormThatIsSentOrStored)
{
    // All name one moment: 15:35 less 2:30 and 08:05 plus 5:00 are both 13:05. With slashes the
    // month comes first.
    for (const char* text : {"2024-02-29T13:05:00", "2024-02-29 13:05", " 02/29/2024 13:05:00 ", "2/29/2024 1:05:00 PM",
                             "2024-02-29T13:05:00.000Z", "2024-02-29T15:35:00+02:30", "2024-02-29T08:05:00-0500"}) {
        EXPECT_EQ(DateTime::Parse(text).ToIsoText(), "2024-02-29T13:05:00") << text;
    }
    for (const char* text : {"", "soon", "2023-02-29", "0000-01-01", "2024-01-01T24:00", "2024-01-01T10:00x"}) {
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
    }
    EXPECT_EQ(DateTime::Parse("2024-02-29T15:00+02", ZonedText::AS_WRITTEN).Hour(), 15);
    EXPECT_EQ(DateTime::Parse(DateTime::MaxValue().ToIsoText()), DateTime::MaxValue());
    EXPECT_EQ(DateTime::Parse(DateTime::MinValue().ToText()), DateTime::MinValue());
}

TEST(DateTimeTest, FollowsTheCalendar)
{
    // February 2024 has no 31st, so the day falls back to the 29th, which is day 31 + 29 = 60 of
    // the year.
    const DateTime time = DateTime(2024, 1, 31, 0, 7, 9).AddMonths(1).AddMilliseconds(45);

    EXPECT_EQ(time.Format("dddd d/M/yy h:mm:ss.fff tt"), "Thursday 29/2/24 12:07:09.045 AM");
    EXPECT_EQ(time.DayOfYear(), 60);
    EXPECT_EQ(time.ToUnixSeconds(), 1709165229);
    EXPECT_EQ(DateTime::FromUnixSeconds(1709165229), DateTime(2024, 2, 29, 0, 7, 9));
    EXPECT_EQ(DateTime::MaxValue().ToText(), "12/31/9999 23:59:59");
    // Almost 8000 years are far more seconds than an int holds, so the count stops at its maximum.
    EXPECT_EQ((DateTime::MaxValue() - time).WholeSeconds(), INT32_MAX);
    EXPECT_THROW(DateTime::MaxValue().AddSeconds(1), OverflowError);
    EXPECT_THROW(DateTime(2024, 13, 1), ArgumentError);
}

TEST(DateTimeTest, ConvertsAcrossAChangeOfTheClocks)
{
    // In this notation "-1" means one hour ahead of UTC. Summer time starts on the last Sunday of
    // March at 2:00, and tzset makes the C library take the new zone.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();

    // 1:30 UTC is past the change at 1:00 UTC, so two hours are added; 1:30 read as local time is
    // before it, so one is taken off.
    EXPECT_EQ(DateTime(2024, 3, 31, 1, 30).ToLocalTime(), DateTime(2024, 3, 31, 3, 30));
    EXPECT_EQ(DateTime(2024, 3, 31, 1, 30).ToUniversalTime(), DateTime(2024, 3, 31, 0, 30));
    EXPECT_EQ(DateTime::Parse("2024-07-01T10:00Z", ZonedText::TO_LOCAL).Hour(), 12);
    EXPECT_EQ(DateTime::MaxValue().ToLocalTime(), DateTime::MaxValue());

    // The zone holds for the whole process, so later tests would otherwise run in it.
    unsetenv("TZ");
    tzset();
}

TEST(TimeSpanTest, ReadsWhatItWrites)
{
    for (const char* text : {"00:00:00", "-3.04:05:06", "00:00:03.5000000"}) {
        EXPECT_EQ(TimeSpan::TryParse(text).value().ToText(), text);
    }
    EXPECT_EQ(TimeSpan::TryParse(" 0:01:03.5 ").value().TotalSeconds(), 63.5);
    EXPECT_FALSE(TimeSpan::TryParse("00:60:00"));
    EXPECT_THROW(TimeSpan::FromDays(1e9), OverflowError);
}

} // namespace Base
