/*
 * Turns numbers into the texts that screens show. Large values go through Shorten, which picks a
 * suffix, has MathHelper cut the significand and formats what is left. Numbers are first written
 * with "." and "," and then pass through ToCultureNumber, which puts in the separators of the
 * current culture; ToThousandSeparatorFormat goes round it and uses the separator it is given. The
 * functions keep no state, but the culture is looked up again on each call, so a text already made
 * does not follow a change of language.
 */
#include "game/helpers/text/StringFormatHelper.h"

#include "base/containers/Lists.h"
#include "base/text/FormatText.h"
#include "base/text/Numbers.h"
#include "base/text/Strings.h"
#include "engine/ui/text/RichText.h"
#include "game/data/localization/CultureHelper.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/helpers/text/MathHelper.h"

#include <fmt/format.h>

namespace Halberd::StringFormatHelper {
namespace {

constexpr int LARGE_NUMBER_FORMAT_SHORT_MAX_DIGITS = 3;
constexpr int LARGE_NUMBER_FORMAT_LONG_MAX_DIGITS = 4;
constexpr int REWARD_FORMAT_MAX_DIGITS = 3;
constexpr int MAX_TIME_UNITS = 2;

/// One for each three powers of ten.
constexpr std::string_view MAGNITUDE_SUFFIXES[] = {"", "K", "M", "G", "T", "P"};

// 12345 with 3 digits has power 4, which gives magnitude 1, a significand of 12.3 and the text
// "12.3K".
std::string Shorten(double value, int digits)
{
    // The clamp keeps the index inside the suffix table: 0.0005 would give -1, and values from
    // 10^18 up stay with "P".
    const int magnitude =
        std::clamp(MathHelper::GetPowerOfTenDivisbleByThree(value) / 3, 0, Count(MAGNITUDE_SUFFIXES) - 1);
    // The power comes from the clamped magnitude, not from the value, so that the significand
    // always fits the suffix.
    const double significand = MathHelper::GetTruncatedSignificand(value, magnitude * 3, digits);
    return ToCultureNumber(Numbers::Format(significand, GetNumberFormat(digits))).append(MAGNITUDE_SUFFIXES[magnitude]);
}

} // namespace

// Goes from the largest unit down and carries the remainder on: 100800 seconds are 1 day, then
// 14400 left, which are 4 hours. A negative duration gives an empty text.
std::string SecondToTime(int seconds)
{
    const std::pair<int, const LocalizationKey&> units[] = {
        {24 * 60 * 60, "UNIT_DAY"_key},
        {60 * 60, "UNIT_HOUR"_key},
        {60, "UNIT_MINUTE"_key},
        {1, "UNIT_SECOND"_key},
    };

    std::vector<std::string> parts;
    for (const auto& [length, name] : units) {
        // A unit that would be zero is passed over and takes no place, so 86405 seconds show as
        // days and seconds. What is left after two parts is dropped, not rounded.
        if (seconds >= length && Count(parts) < MAX_TIME_UNITS) {
            parts.push_back(std::to_string(seconds / length) + name.Get());
            seconds %= length;
        }
    }
    return Engine::RichText::KeepCase(Strings::Join(parts, " "));
}

// Minutes are not carried into hours: 3725 seconds give "62:05".
std::string SecondToTimeTimerFormat(int seconds)
{
    return FormatText("{0:00}:{1:00}", seconds / 60, seconds % 60);
}

std::string LargeNumberFormat(float value, bool isAQuantity, int maxPowerOfTen)
{
    const std::string prefix = isAQuantity ? "x" : "";
    // The power is compared, not the value: with the default of 5, 99999 is still written whole
    // and 100000 is the first to be shortened.
    if (value == 0 || MathHelper::GetPowerOfTen(value) < maxPowerOfTen) {
        return prefix + ToCultureNumber(value);
    }

    // Beyond its seventh digit a float is noise, which may lie just below the number that was meant.
    const bool isLong = maxPowerOfTen == LARGE_NUMBER_FORMAT_LONG_LENGTH;
    // 999999 in the long form gives "999.9K", since the digits are cut.
    return prefix + Shorten(Numbers::Parse<double>(Numbers::ToText(value)),
                            isLong ? LARGE_NUMBER_FORMAT_LONG_MAX_DIGITS : LARGE_NUMBER_FORMAT_SHORT_MAX_DIGITS);
}

std::string LargeNumberOrInfinityFormat(int value, int infinity)
{
    // Compared as ints, before the conversion to float, which cannot hold every int past 2^24.
    return value == infinity ? "∞" : LargeNumberFormat(static_cast<float>(value));
}

std::string GetNumberFormat(int digits)
{
    return fmt::format("G{}", digits);
}

std::string GetRewardFormat(int value)
{
    return Shorten(value, REWARD_FORMAT_MAX_DIGITS);
}

std::string GetRewardFormat(int min, int max)
{
    return min == max ? GetRewardFormat(min) : GetRewardFormat(min) + RANGE_SEPARATOR + GetRewardFormat(max);
}

std::string ToStatFormat(float value, bool isPercentage, int nbDecimal)
{
    const double scale = std::pow(10.0, nbDecimal);
    // In the default rounding mode nearbyint takes a half to the even neighbour: 0.125 as a
    // percentage without decimals is 12.5 and gives "12%".
    const auto rounded = static_cast<float>(std::nearbyint((isPercentage ? value * 100 : value) * scale) / scale);
    return ToCultureNumber(Numbers::Format(rounded, nbDecimal == 0 ? "#,0" : "G")) + (isPercentage ? POURCENTAGE : "");
}

// Unlike ToStatFormat, this takes a value already in hundredths: 12.5 gives "12.50%".
std::string ToPercentage(float value)
{
    // A whole share that arithmetic left a hair off, such as 0.3 of a hundred, reads as whole: "30%", not "30.00%".
    const bool isWhole = std::round(value * 100) == std::round(value) * 100;
    return ToCultureNumber(Numbers::Format(value, isWhole ? "F0" : "F2")) + POURCENTAGE;
}

// Both separators are replaced in a single pass. Two replacements in a row would mix them up where
// a culture swaps them, as German does. Without a localization model the default culture is used.
std::string ToCultureNumber(std::string_view number)
{
    const LocalizationModel* texts = LocalizationModel::Find();
    const CultureInfoEx& culture = texts ? texts->Culture() : CultureHelper::DEFAULT;
    std::string written;
    for (const char digit : number) {
        if (digit == '.') {
            written += CultureHelper::DecimalSeparator(culture);
        } else if (digit == ',') {
            written += CultureHelper::GroupSeparator(culture);
        } else {
            written += digit;
        }
    }
    return written;
}

std::string ToCultureNumber(float value)
{
    return ToCultureNumber(Numbers::ToText(value));
}

std::string ToRoundedPercentage(float current, float old)
{
    // The test for 0 avoids a division by zero. From 100 to 75 the change is -25 / 100 * 100,
    // which gives "-25%".
    const float change = old == 0 ? 0 : Math::Round((current - old) / old * 100);
    return ToPositiveNegativeFormat(change) + POURCENTAGE;
}

std::string ToPositiveNegativeFormat(float value)
{
    // Only the plus is added here, as a negative number brings its own minus.
    return (value >= 0 ? "+" : "") + ToCultureNumber(value);
}

std::string ToThousandSeparatorFormat(std::int64_t value, std::string_view separator)
{
    // The pattern groups with commas, which are then swapped for the separator: 9800 becomes
    // "9,800" and then "9 800".
    return Strings::Replace(Numbers::Format(value, "#,0"), ",", separator);
}

std::string GetFractionFormat(std::string_view part1, std::string_view part2)
{
    return fmt::format("{}{}{}", part1, SEPARATOR, part2);
}

std::string BasicPrefixFormat(std::string_view base, std::string_view prefix)
{
    return std::string(prefix).append(base);
}

std::string RankFormat(int rank)
{
    return fmt::format("#{}", rank);
}

std::string PlayerTagFormat(int tag)
{
    return RankFormat(tag);
}

std::string GetRankComplement(int rank)
{
    // The tens digit decides first: 11, 12, 13 and 112 take "th", while 21 takes "st".
    const bool isTeen = rank % 100 / 10 == 1;
    switch (isTeen ? 0 : rank % 10) {
    case 1:
        return "st";
    case 2:
        return "nd";
    case 3:
        return "rd";
    default:
        return "th";
    }
}

std::string ToRoman(int number)
{
    static constexpr const char* UNITS[] = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
    if (number <= 0) {
        return number == 0 ? "0" : "";
    }
    // Tens are only repeated, so 34 gives "XXX" and "IV", and 100 gives ten times "X". Negative
    // numbers have returned an empty text above.
    return std::string(number / 10, 'X') + UNITS[number % 10];
}

std::string GetColoredString(std::string_view text, Color color)
{
    return fmt::format("<color=#{}>{}</color>", color.ToHtmlRgb(), text);
}

} // namespace Halberd::StringFormatHelper
