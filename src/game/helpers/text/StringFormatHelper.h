#pragma once

#include "base/Namespaces.h"
#include "base/math/Color.h"

#include <cstdint>
#include <string>
#include <string_view>

/// How every screen writes durations, quantities, percentages and ranks.
namespace Halberd::StringFormatHelper {

inline constexpr char SEPARATOR[] = "/";
inline constexpr char RANGE_SEPARATOR[] = "-";
inline constexpr char POURCENTAGE[] = "%";
/// What groups the thousands of a figure written whole, in every language.
inline constexpr char THOUSAND_SEPARATOR[] = " ";

// The powers of ten from which LargeNumberFormat shortens: 1234 to "1.23K", or only 123456 to "123.4K".
inline constexpr int LARGE_NUMBER_FORMAT_SHORT_LENGTH = 3;
inline constexpr int LARGE_NUMBER_FORMAT_LONG_LENGTH = 5;

/// The two largest units that are not zero, in the player's language: "1d 4h". Empty for no time at all. The units
/// keep their case in a label that shows capitals ("ENDS IN 1d 4h"), as each language writes them.
std::string SecondToTime(int seconds);

/// "02:05"
std::string SecondToTimeTimerFormat(int seconds);

/// Never rounds up. A quantity gets a leading "x".
std::string LargeNumberFormat(float value, bool isAQuantity = false,
                              int maxPowerOfTen = LARGE_NUMBER_FORMAT_LONG_LENGTH);
std::string LargeNumberOrInfinityFormat(int value, int infinity);

/// The pattern of Numbers::Format for this many significant digits.
std::string GetNumberFormat(int digits);

/// Three digits at most: "12.3K".
std::string GetRewardFormat(int value);

/// "1K-2.5K", or one value if the two are equal.
std::string GetRewardFormat(int min, int max);

/// A percentage is given as a fraction. Without decimals the thousands are grouped. Written as the current culture
/// writes numbers: "1.5" in English, "1,5" in French.
std::string ToStatFormat(float value, bool isPercentage, int nbDecimal = 0);

/// "12%" or "12.50%", with the current culture's decimal point.
std::string ToPercentage(float value);

/// A number as Numbers::Format writes it, "1,234.5", with the decimal point and thousands of the current culture:
/// "1 234,5" in French, "1.234,5" in German.
std::string ToCultureNumber(std::string_view number);

/// The general format, up to seven significant digits, with the current culture's decimal point: 0.15f * 100 is
/// "15", where its shortest form is "15.000001"; 12.5 is "12,5" in French.
std::string ToCultureNumber(float value);

/// The change from `old`: "+50%". Any change from 0 is "+0%".
std::string ToRoundedPercentage(float current, float old);

/// "+" before a value of 0 or more, then the value in the general format of the current culture: "+2,5" in French.
std::string ToPositiveNegativeFormat(float value);
/// "9 800": how the game writes a figure whole wherever it does not shorten it.
std::string ToThousandSeparatorFormat(std::int64_t value, std::string_view separator = THOUSAND_SEPARATOR);
std::string GetFractionFormat(std::string_view part1, std::string_view part2);
std::string BasicPrefixFormat(std::string_view base, std::string_view prefix);

/// "#12"
std::string RankFormat(int rank);
std::string PlayerTagFormat(int tag);

/// "st", "nd", "rd" or "th".
std::string GetRankComplement(int rank);

/// Only X, V and I are used, which is enough for ranks and grades. 0 is "0".
std::string ToRoman(int number);

/// Wraps the text in a rich-text colour tag, without the colour's alpha.
std::string GetColoredString(std::string_view text, Color color);

} // namespace Halberd::StringFormatHelper
