#pragma once

#include "base/Namespaces.h"
#include "base/math/Color.h"
#include "base/math/Vector.h"

/// Tolerant comparisons, and the taking apart of numbers for "1.23K".
namespace Halberd::MathHelper {

// True when every component differs by strictly less than `epsilon`.
bool FuzzyEquals(float a, float b, float epsilon);
bool FuzzyEquals(Vector3 a, Vector3 b, float epsilon);
bool RGBColorFuzzyEquals(Color a, Color b, float epsilon);
bool RGBAColorFuzzyEquals(Color a, Color b, float epsilon);

/// The exponent of the leading digit; 0 for 0. The sign is ignored.
int GetPowerOfTen(double value);

/// Rounded toward zero.
int GetPowerOfTenDivisbleByThree(double value);
double GetSignificand(double value, int powerOfTen);
int GetIntegralPartDigitsCount(double value);

/// What to multiply the value's significand by so that `significantDigits` digits stand before the point.
double GetRoudingMultiplier(int significantDigits, double value);

/// The significand cut after `maxDigits` digits, but never within its whole part: (1139, 3, 3) gives 1.13.
double GetTruncatedSignificand(double value, int powerOfTen, int maxDigits);

/// The same, rounded up. A result of 1000 is carried into `powerOfTen`.
float GetCeiledSignificand(double value, int& powerOfTen, int maxDigits);

} // namespace Halberd::MathHelper
