#pragma once

#include "base/time/TimeSpan.h"

#include <string_view>

namespace Base {

/// Reads the fields of a date or a time from left to right. After a mismatch it goes on with harmless values, so that
/// a grammar reads straight through and asks Succeeded() once, at the end.
class TimeScanner
{
public:
    explicit TimeScanner(std::string_view text) : _rest(text) {}

    bool IsAtEnd() const { return _rest.empty(); }
    bool Succeeded() const { return _isValid && IsAtEnd(); }

    /// Consumes `expected` if it comes next.
    bool Skip(std::string_view expected);
    void Expect(std::string_view expected) { Require(Skip(expected)); }
    void Require(bool condition) { _isValid = _isValid && condition; }

    /// One to `maxDigits` digits with a value of at most `max`.
    int ReadNumber(int maxDigits, int max);

    /// "h:mm[:ss[.fffffff]]", below 24 hours.
    TimeSpan ReadTimeOfDay();

private:
    std::int64_t ReadFractionTicks();

    std::string_view _rest;
    bool _isValid = true;
};

} // namespace Base
