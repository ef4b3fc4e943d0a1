/*
 * Supports tolerant comparison and the shortening of large numbers, where a value is split into a
 * significand and a power of ten. Truncating and ceiling share CutSignificand, which scales the
 * digits to keep in front of the point, cuts there and scales back. Digit counts rest on
 * GetPowerOfTen, so its answer of 0 for zero and non-finite values holds for the helpers built on
 * it.
 */
#include "game/helpers/text/MathHelper.h"

#include "base/text/Numbers.h"

#include <algorithm>
#include <cmath>

namespace Halberd::MathHelper {
namespace {

constexpr int DIGITS_PER_GROUP = 3;
constexpr double GROUP_SIZE = 1000;

// 12345 with power 3 and 3 digits: the significand 12.345 times 10 is 123.45, cut to 123, and
// divided again gives 12.3.
double CutSignificand(double value, int powerOfTen, int maxDigits, double (*cut)(double))
{
    const double significand = GetSignificand(value, powerOfTen);
    // The larger count protects the whole part: 123.456 held to 2 digits would otherwise become
    // 120.
    const double multiplier = GetRoudingMultiplier(std::max(maxDigits, GetIntegralPartDigitsCount(significand)), value);

    // Going by its 15 decimal digits keeps 1.13 * 100, which is 112.99999999999999, from being cut to 112.
    return cut(Numbers::Parse<double>(Numbers::ToText(significand * multiplier))) / multiplier;
}

} // namespace

bool FuzzyEquals(float a, float b, float epsilon)
{
    return std::abs(a - b) < epsilon;
}

bool FuzzyEquals(Vector3 a, Vector3 b, float epsilon)
{
    return FuzzyEquals(a.x, b.x, epsilon) && FuzzyEquals(a.y, b.y, epsilon) && FuzzyEquals(a.z, b.z, epsilon);
}

bool RGBColorFuzzyEquals(Color a, Color b, float epsilon)
{
    return FuzzyEquals(Vector3(a.r, a.g, a.b), Vector3(b.r, b.g, b.b), epsilon);
}

bool RGBAColorFuzzyEquals(Color a, Color b, float epsilon)
{
    return RGBColorFuzzyEquals(a, b, epsilon) && FuzzyEquals(a.a, b.a, epsilon);
}

int GetPowerOfTen(double value)
{
    return value == 0 || !std::isfinite(value) ? 0 : Math::FloorToInt(std::log10(std::abs(value)));
}

int GetPowerOfTenDivisbleByThree(double value)
{
    return GetPowerOfTen(value) / DIGITS_PER_GROUP * DIGITS_PER_GROUP;
}

double GetSignificand(double value, int powerOfTen)
{
    return value / std::pow(10.0, powerOfTen);
}

// Truncating first makes 0.05 count as one digit, its leading zero.
int GetIntegralPartDigitsCount(double value)
{
    return GetPowerOfTen(std::trunc(value)) + 1;
}

double GetRoudingMultiplier(int significantDigits, double value)
{
    return std::pow(10.0, significantDigits - 1 - GetPowerOfTen(value) % DIGITS_PER_GROUP);
}

double GetTruncatedSignificand(double value, int powerOfTen, int maxDigits)
{
    return CutSignificand(value, powerOfTen, maxDigits, std::trunc);
}

float GetCeiledSignificand(double value, int& powerOfTen, int maxDigits)
{
    double significand = CutSignificand(value, powerOfTen, maxDigits, std::ceil);
    // 999999 with power 3 and 3 digits is ceiled to 1000, so it becomes 1 with power 6.
    if (significand >= GROUP_SIZE) {
        significand /= GROUP_SIZE;
        powerOfTen += DIGITS_PER_GROUP;
    }
    return static_cast<float>(significand);
}

} // namespace Halberd::MathHelper
