#pragma once

#include "base/time/TimeSpan.h"

namespace Base {

enum class DayOfWeek
{
    Sunday,
    Monday,
    Tuesday,
    Wednesday,
    Thursday,
    Friday,
    Saturday
};

/// What becomes of a parsed text that names its zone. One that names none is always taken as written.
enum class ZonedText
{
    TO_UTC,
    TO_LOCAL,
    AS_WRITTEN
};

/// A date and a time of day in the years 1 to 9999, in ticks of 100 nanoseconds. It carries no zone: whoever holds one
/// knows whether it is UTC or local. Arithmetic that leaves the range throws OverflowError. "Now" comes from the Clock.
class DateTime
{
public:
    /// The minimum.
    constexpr DateTime() = default;

    /// Throws ArgumentError for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static constexpr DateTime MinValue() { return {}; }
    static constexpr DateTime MaxValue() { return DateTime(MAX_TICKS); }
    static constexpr DateTime UnixEpoch() { return DateTime(UNIX_EPOCH_TICKS); }
    static DateTime FromTicks(std::int64_t ticks);
    static DateTime FromUnixSeconds(double seconds) { return UnixEpoch().AddSeconds(seconds); }

    /// Reads "yyyy-MM-dd", "yyyy/MM/dd" or "MM/dd/yyyy"; then, optionally, "T" or a space and "HH:mm[:ss[.fffffff]]",
    /// " AM" or " PM", and a zone: "Z", "+02", "+0200" or "+02:00".
    static std::optional<DateTime> TryParse(std::string_view text, ZonedText zoned = ZonedText::TO_UTC);

    /// Throws FormatError.
    static DateTime Parse(std::string_view text, ZonedText zoned = ZonedText::TO_UTC);

    constexpr std::int64_t Ticks() const { return _ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    DayOfWeek Weekday() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(_ticks % TimeSpan::TICKS_PER_DAY); }

    /// The midnight that began this day.
    DateTime Date() const { return *this - TimeOfDay(); }

    /// Whole seconds since 1970, truncated toward zero.
    std::int64_t ToUnixSeconds() const { return (_ticks - UNIX_EPOCH_TICKS) / TimeSpan::TICKS_PER_SECOND; }

    DateTime AddMilliseconds(double milliseconds) const { return *this + TimeSpan::FromMilliseconds(milliseconds); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    /// A day that the other month lacks becomes its last.
    DateTime AddMonths(int months) const;

    /// From UTC to the device's zone, and back. Both stop at the ends of the range.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    /// "MM/dd/yyyy HH:mm:ss"
    std::string ToText() const { return Format("MM/dd/yyyy HH:mm:ss"); }

    /// "yyyy-MM-ddTHH:mm:ss", with seven decimals if there is a fraction. These texts sort as their dates do.
    std::string ToIsoText() const;

    /// Fills in yyyy, yy, MM, M, dd, d, dddd (the weekday in English), HH, H, hh, h, mm, ss, f to fffffff, and tt
    /// (AM or PM). Every other character stands for itself.
    std::string Format(std::string_view pattern) const;

    DateTime operator+(TimeSpan span) const { return FromTicks((TimeSpan::FromTicks(_ticks) + span).Ticks()); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime earlier) const { return TimeSpan::FromTicks(_ticks - earlier._ticks); }
    auto operator<=>(const DateTime&) const = default;

private:
    static constexpr std::int64_t MAX_TICKS = 3'652'059 * TimeSpan::TICKS_PER_DAY - 1;
    static constexpr std::int64_t UNIX_EPOCH_TICKS = 719'162 * TimeSpan::TICKS_PER_DAY;

    constexpr explicit DateTime(std::int64_t ticks) : _ticks(ticks) {}

    DateTime ShiftWithinRange(TimeSpan shift) const;

    std::int64_t _ticks = 0;
};

} // namespace Base
