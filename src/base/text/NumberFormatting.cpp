/*
 * Writes floating-point numbers as text by a pattern, working on decimal digits instead of binary
 * fractions. Write picks the layout from the pattern, and Decimal holds the digits, rounds them
 * and lays them out. Rounding changes the Decimal itself, so Write makes a new one for each number
 * and asks it for one text.
 */
#include "base/containers/Lists.h"
#include "base/text/Numbers.h"
#include "base/text/Strings.h"

#include <fmt/format.h>

namespace Base::Numbers {
namespace {

constexpr int FLOAT_DIGITS = 7;
constexpr int DOUBLE_DIGITS = 15;
constexpr int SMALLEST_PLAIN_EXPONENT = -4;
constexpr int DEFAULT_DECIMALS = 2;

/// How a number without an exponent is laid out.
struct Layout
{
    int minWholeDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool isGrouped = false;
};

/// A number as its significant decimal digits, so that rounding happens where a reader expects it.
class Decimal
{
public:
    Decimal(double value, int precision) : _isNegative(value < 0)
    {
        // One digit stands before the point, so precision - 1 decimals give `precision` digits in
        // all. 1234.5 becomes the digits "12345" with 4 whole digits, 0.05 the digit "5" with -1.
        const std::string scientific = fmt::format("{:.{}e}", std::abs(value), precision - 1);
        const std::size_t mark = scientific.find('e');
        _digits = Strings::TrimEnd(Strings::Replace(scientific.substr(0, mark), ".", ""), "0");
        _wholeDigits = Parse<int>(scientific.substr(mark + 1)) + 1;
    }

    std::string ToGeneral(int precision)
    {
        // Rounding comes before the exponent is read, since a carry can raise it: 999.6 by "G3"
        // becomes 1000, whose exponent 3 no longer fits 3 digits, and is written "1E+03".
        Round(precision);
        const int exponent = _wholeDigits - 1;
        if (exponent >= SMALLEST_PLAIN_EXPONENT && exponent < precision) {
            return ToFixed({.maxDecimals = precision - _wholeDigits});
        }
        // The point moves behind the first digit; the exponent was saved above.
        _wholeDigits = 1;
        return fmt::format("{}E{:+03}", ToFixed({.maxDecimals = precision}), exponent);
    }

    std::string ToFixed(const Layout& layout)
    {
        Round(_wholeDigits + layout.maxDecimals);
        const bool isZero = _digits.empty();
        // The sign is chosen after rounding, so that -0.001 with two decimals is "0.00" and not
        // "-0.00".
        std::string text = _isNegative && !isZero ? "-" : "";

        for (int left = std::max(isZero ? 0 : _wholeDigits, layout.minWholeDigits); left > 0; --left) {
            text += DigitAt(_wholeDigits - left);
            // `left` counts the digits still to come with this one, so 1234 gets its comma after
            // the 1, at 4, and none after the last digit.
            if (layout.isGrouped && left > 1 && left % 3 == 1) {
                text += ',';
            }
        }

        const int decimals = std::max(isZero ? 0 : Count(_digits) - _wholeDigits, layout.minDecimals);
        if (decimals > 0) {
            text += '.';
        }
        for (int decimal = 0; decimal < decimals; ++decimal) {
            text += DigitAt(_wholeDigits + decimal);
        }
        return text;
    }

private:
    // Positions before or past the stored digits read as zero, which supplies the zeros of 0.05
    // and 1200 and those that pad a number.
    char DigitAt(int index) const { return HasIndex(_digits, index) ? _digits[index] : '0'; }

    void Round(int keptDigits)
    {
        // Only the first dropped digit decides. `keptDigits` may be negative for a small fraction;
        // that position reads as zero, and the number becomes zero.
        const bool roundsUp = DigitAt(keptDigits) >= '5';
        _digits.resize(std::clamp(keptDigits, 0, Count(_digits)));
        // Rounding up turns final nines into zeros, which are not stored: 1.996 to two decimals
        // goes from "199" to "1" and then to "2".
        _digits = Strings::TrimEnd(_digits, roundsUp ? "9" : "0");
        if (!roundsUp) {
            return;
        }
        // Nothing but nines, or no digit at all, was kept, so the carry makes a new first digit:
        // 9.99 to one decimal becomes 10, and 0.5 to none becomes 1.
        if (_digits.empty()) {
            _digits = "1";
            ++_wholeDigits;
        } else {
            ++_digits.back();
        }
    }

    bool _isNegative;
    /// Without trailing zeros; empty for zero.
    std::string _digits;
    /// How many digits stand before the point; below 1 for a fraction.
    int _wholeDigits;
};

Layout ReadPicture(std::string_view picture)
{
    const std::string_view whole = picture.substr(0, picture.find('.'));
    // Without a point this starts at the end of the picture and is empty. "0.0#" gives at least 1
    // and at most 2 decimals; "#.##" asks for no whole digit, so 0.5 is ".5".
    const std::string_view decimals = picture.substr(std::min(whole.size() + 1, picture.size()));
    return {
        .minWholeDigits = static_cast<int>(std::count(whole.begin(), whole.end(), '0')),
        .minDecimals = Count(Strings::TrimEnd(decimals, "#")),
        .maxDecimals = Count(decimals),
        .isGrouped = Strings::Contains(whole, ","),
    };
}

std::string Write(double value, int precision, std::string_view pattern)
{
    // These have no digits or exponent for Decimal to read.
    if (!std::isfinite(value)) {
        return std::isnan(value) ? "NaN" : (value < 0 ? "-Infinity" : "Infinity");
    }

    Decimal number(value, precision);
    if (pattern.empty()) {
        return number.ToGeneral(precision);
    }
    if (pattern.find_first_not_of("0#,.") == std::string_view::npos) {
        return number.ToFixed(ReadPicture(pattern));
    }

    // Reading a std::uint8_t limits the count to 255; a larger one is an unknown pattern.
    const std::optional<int> count = TryParse<std::uint8_t>(pattern.substr(1));
    const int decimals = count.value_or(DEFAULT_DECIMALS);
    // A letter may stand alone, but a letter with an unreadable count, as in "F2x", goes to the
    // default case.
    switch (count || pattern.size() == 1 ? pattern.front() : '?') {
    case 'G':
        return number.ToGeneral(count > 0 ? *count : precision);
    case 'F':
        return number.ToFixed({.minDecimals = decimals, .maxDecimals = decimals});
    case 'N':
        return number.ToFixed({.minDecimals = decimals, .maxDecimals = decimals, .isGrouped = true});
    case 'D':
        return number.ToFixed({.minWholeDigits = std::max(count.value_or(1), 1)});
    default:
        throw FormatError(fmt::format("'{}' is not a number pattern", pattern));
    }
}

} // namespace

std::string ToText(float value)
{
    return Format(value, "");
}

std::string ToText(double value)
{
    return Format(value, "");
}

std::string Format(double value, std::string_view pattern)
{
    return Write(value, DOUBLE_DIGITS, pattern);
}

std::string Format(float value, std::string_view pattern)
{
    // Seven digits hide what widening to double brings to light: 0.1f is about 0.10000000149 and
    // is written "0.1".
    return Write(value, FLOAT_DIGITS, pattern);
}

} // namespace Base::Numbers
