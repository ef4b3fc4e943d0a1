/*
 * Turns calendar dates, clock times and text into a count of 100-nanosecond ticks and back. The
 * tick count is the only state: the calendar fields are worked out from it through std::chrono at
 * each call, and the device's time zone is looked up only to convert between local time and UTC.
 * Parsing runs date, clock time, zone over one TimeScanner, whose success is asked once at the
 * end, so the values read before that count for nothing if it failed. Constructing, FromTicks and
 * AddMonths throw outside the years 1 to 9999, while zone shifts stop at the limits.
 */
#include "base/time/DateTime.h"

#include "base/Error.h"
#include "base/text/Strings.h"
#include "base/time/TimeScanner.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fmt/format.h>

namespace Base {
namespace {

namespace chrono = std::chrono;

constexpr int MAX_YEAR = 9999;

/// Of a second, in ticks of 100 nanoseconds.
constexpr size_t FRACTION_DIGITS = 7;

chrono::sys_days DayOf(DateTime time)
{
    return chrono::sys_days(chrono::days((time.Date() - DateTime::UnixEpoch()).Days()));
}

chrono::year_month_day CalendarDateOf(DateTime time)
{
    return DayOf(time);
}

int DaysInMonth(int year, int month)
{
    return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

bool DateExists(int year, int month, int day)
{
    // The month is checked before DaysInMonth is called, which needs one from 1 to 12.
    return year >= 1 && year <= MAX_YEAR && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

TimeSpan ZoneOffsetAt(DateTime utc)
{
    const std::time_t seconds = utc.ToUnixSeconds();
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_gmtoff is in seconds east of UTC and includes daylight saving at that moment, so local
    // time is UTC plus this offset.
    return TimeSpan::FromTicks(local.tm_gmtoff * TimeSpan::TICKS_PER_SECOND);
}

// Reads year, month, day or else month, day, year, so "03/04/2024" is 4 March. The first and third
// numbers may each turn out to be the year, hence their wide limits; DateExists then decides on
// the whole date. A date that does not exist fails the scanner and gives a default DateTime, since
// the constructor would throw.
DateTime ReadDate(TimeScanner& scanner, bool isYearFirst, std::string_view separator)
{
    const int first = scanner.ReadNumber(4, MAX_YEAR);
    scanner.Expect(separator);
    const int second = scanner.ReadNumber(2, 31);
    scanner.Expect(separator);
    const int third = scanner.ReadNumber(4, MAX_YEAR);

    const auto [year, month, day] = isYearFirst ? std::tuple(first, second, third) : std::tuple(third, first, second);
    const bool exists = DateExists(year, month, day);
    scanner.Require(exists);
    return exists ? DateTime(year, month, day) : DateTime();
}

TimeSpan ReadClockTime(TimeScanner& scanner)
{
    const TimeSpan time = scanner.ReadTimeOfDay();
    const bool isAfternoon = scanner.Skip(" PM");
    if (!isAfternoon && !scanner.Skip(" AM")) {
        return time;
    }
    // The remainder turns hour 12 into 0 before the afternoon's 12 is added: 12:30 AM becomes
    // 0:30, 12:30 PM stays 12:30 and 1:30 PM becomes 13:30.
    const int hour = time.Hours() % 12 + (isAfternoon ? 12 : 0);
    return time + TimeSpan::FromHours(hour - time.Hours());
}

// Gives nothing where the text ends without a zone, which TryParse must tell apart from the zero
// offset of "Z". The minutes may follow a colon, follow directly or be left out: "+05:30" gives 5
// * 60 + 30 = 330 minutes, "-08" gives -480.
std::optional<TimeSpan> ReadZone(TimeScanner& scanner)
{
    if (scanner.IsAtEnd()) {
        return std::nullopt;
    }
    scanner.Skip(" ");
    if (scanner.Skip("Z")) {
        return TimeSpan();
    }

    const bool isWest = scanner.Skip("-");
    scanner.Require(isWest || scanner.Skip("+"));
    int minutes = scanner.ReadNumber(2, 14) * 60;
    if (scanner.Skip(":") || !scanner.IsAtEnd()) {
        minutes += scanner.ReadNumber(2, 59);
    }
    return TimeSpan::FromMinutes(isWest ? -minutes : minutes);
}

/// `value` in decimal, with zeros in front up to `width` digits. Written straight into the text, since a date's
/// fields are written by the hundred into every server answer.
void AppendPadded(std::string& text, std::int64_t value, size_t width)
{
    const std::string digits = std::to_string(value);
    // The comparison keeps the unsigned subtraction from wrapping round. A value longer than
    // `width` is written whole.
    text.append(width > digits.size() ? width - digits.size() : 0, '0');
    text += digits;
}

/// `field` is a run of one pattern letter.
void AppendField(std::string& text, DateTime time, std::string_view field)
{
    static constexpr std::string_view DAY_NAMES[] = {
        "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday",
    };
    const auto padded = [&](int value) { AppendPadded(text, value, field.size()); };

    switch (field.front()) {
    case 'y':
        return padded(field.size() <= 2 ? time.Year() % 100 : time.Year());
    case 'M':
        return padded(time.Month());
    case 'd':
        // Three letters or more give the day's name, in full.
        if (field.size() <= 2) {
            return padded(time.Day());
        }
        text += DAY_NAMES[static_cast<int>(time.Weekday())];
        return;
    case 'H':
        return padded(time.Hour());
    case 'h':
        // Hours 0 and 12 both give 12, and 13 gives (13 + 11) % 12 + 1 = 1.
        return padded((time.Hour() + 11) % 12 + 1);
    case 'm':
        return padded(time.Minute());
    case 's':
        return padded(time.Second());
    case 'f': {
        // All seven digits are written before the cut, so that leading zeros survive: 500000 ticks
        // are "0500000", and "fff" takes "050". The rest is cut off, not rounded, and a field
        // longer than seven letters still gives seven digits.
        std::string fraction;
        AppendPadded(fraction, time.Ticks() % TimeSpan::TICKS_PER_SECOND, FRACTION_DIGITS);
        text += std::string_view(fraction).substr(0, field.size());
        return;
    }
    case 't':
        text += time.Hour() < 12 ? "AM" : "PM";
        return;
    default:
        text += field;
        return;
    }
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
{
    const bool timeExists = hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
    if (!DateExists(year, month, day) || !timeExists) {
        throw ArgumentError(fmt::format("{}-{}-{} {}:{}:{} does not exist", year, month, day, hour, minute, second));
    }
    // Negative before 1970, which adding UNIX_EPOCH_TICKS makes up for.
    const auto days = chrono::sys_days(chrono::year(year) / month / day).time_since_epoch().count();
    const int seconds = (hour * 60 + minute) * 60 + second;
    _ticks = UNIX_EPOCH_TICKS + days * TimeSpan::TICKS_PER_DAY + seconds * TimeSpan::TICKS_PER_SECOND;
}

DateTime DateTime::FromTicks(std::int64_t ticks)
{
    if (ticks < 0 || ticks > MAX_TICKS) {
        throw OverflowError("The date lies outside the years 1 to 9999");
    }
    return DateTime(ticks);
}

std::optional<DateTime> DateTime::TryParse(std::string_view text, ZonedText zoned)
{
    const std::string trimmed = Strings::Trim(text);
    const std::size_t separator = trimmed.find_first_of("-/");
    if (separator == std::string::npos) {
        return std::nullopt;
    }

    TimeScanner scanner(trimmed);
    // A first separator at index 4 means that four characters, the year, come first: "2024-03-05",
    // but not "3/5/2024". The same separator is then expected between the second and third
    // numbers.
    DateTime written = ReadDate(scanner, separator == 4, trimmed.substr(separator, 1));
    if (scanner.Skip("T") || scanner.Skip(" ")) {
        written = written + ReadClockTime(scanner);
    }
    const std::optional<TimeSpan> offset = ReadZone(scanner);
    if (!scanner.Succeeded()) {
        return std::nullopt;
    }

    // Without a zone there is nothing to convert from, so the time comes back as written even for
    // TO_LOCAL.
    if (!offset || zoned == ZonedText::AS_WRITTEN) {
        return written;
    }
    // The offset is subtracted to reach UTC: 12:00+02:00 is 10:00.
    const DateTime utc = written.ShiftWithinRange(-*offset);
    return zoned == ZonedText::TO_LOCAL ? utc.ToLocalTime() : utc;
}

DateTime DateTime::Parse(std::string_view text, ZonedText zoned)
{
    if (const std::optional<DateTime> time = TryParse(text, zoned)) {
        return *time;
    }
    throw FormatError(fmt::format("'{}' is not a date", text));
}

int DateTime::Year() const
{
    return static_cast<int>(CalendarDateOf(*this).year());
}

int DateTime::Month() const
{
    return static_cast<int>(static_cast<unsigned>(CalendarDateOf(*this).month()));
}

int DateTime::Day() const
{
    return static_cast<int>(static_cast<unsigned>(CalendarDateOf(*this).day()));
}

int DateTime::DayOfYear() const
{
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DayOfWeek DateTime::Weekday() const
{
    // c_encoding counts from Sunday as 0, so DayOfWeek and DAY_NAMES have to keep that order.
    return static_cast<DayOfWeek>(chrono::weekday(DayOf(*this)).c_encoding());
}

DateTime DateTime::AddMonths(int months) const
{
    // Months counted from year 0, with January as 0, so that one division carries across years:
    // January 2024 less one month is 24287, which gives year 2023 and remainder 11, December. The
    // sum is 64-bit so that a large `months` cannot overflow it.
    const std::int64_t monthIndex = std::int64_t{Year()} * 12 + Month() - 1 + months;
    const int year = static_cast<int>(monthIndex / 12);
    const int month = static_cast<int>(monthIndex % 12) + 1;
    if (!DateExists(year, month, 1)) {
        throw OverflowError("The date lies outside the years 1 to 9999");
    }
    // The day is lowered to the month's last, so 31 January 2024 plus one month is 29 February,
    // and taking the month off again gives 29 January.
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}

DateTime DateTime::ToLocalTime() const
{
    return ShiftWithinRange(ZoneOffsetAt(*this));
}

DateTime DateTime::ToUniversalTime() const
{
    // The offset depends on the UTC time that is sought; a first guess settles it, also near a change of the clocks.
    const DateTime guess = ShiftWithinRange(-ZoneOffsetAt(*this));
    // The shift starts from this time again, not from the guess. Where clocks go from +1 to +2 at
    // 01:00 UTC, local 01:30 first reads +2 and guesses 23:30 the day before; the offset there is
    // +1, which gives 00:30.
    return ShiftWithinRange(-ZoneOffsetAt(guess));
}

std::string DateTime::ToIsoText() const
{
    return Format(_ticks % TimeSpan::TICKS_PER_SECOND == 0 ? "yyyy-MM-ddTHH:mm:ss" : "yyyy-MM-ddTHH:mm:ss.fffffff");
}

std::string DateTime::Format(std::string_view pattern) const
{
    std::string text;
    while (!pattern.empty()) {
        // A run of one repeated character is one field, so "HH:mm" splits into "HH", ":" and "mm".
        // At the last run the search finds nothing and substr takes all that is left.
        const std::string_view field = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
        AppendField(text, *this, field);
        pattern.remove_prefix(field.size());
    }
    return text;
}

DateTime DateTime::ShiftWithinRange(TimeSpan shift) const
{
    // Clamped rather than thrown, so a zone shift at either end of the range gives the first or
    // last moment.
    return DateTime(std::clamp<std::int64_t>(_ticks + shift.Ticks(), 0, MAX_TICKS));
}

} // namespace Base
