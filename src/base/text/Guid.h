#pragma once

#include "base/Namespaces.h"

#include <string>

namespace Base {

/// A random identifier. It comes from the system's entropy, not from the game's seed: two players who start with the
/// same seed must still be told apart.
class Guid
{
public:
    static Guid NewGuid();

    /// 32 lower-case hexadecimal digits.
    const std::string& ToDigits() const { return _digits; }

    /// The digits in groups of 8-4-4-4-12.
    std::string ToText() const;

private:
    explicit Guid(std::string digits) : _digits(std::move(digits)) {}

    std::string _digits;
};

} // namespace Base
