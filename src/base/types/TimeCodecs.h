#pragma once

#include "base/types/ValueCodec.h"

namespace Base {

class DateTime;
class TimeSpan;

/// Any text that DateTime::Parse reads; written as ISO 8601 without a zone.
template <>
struct ValueCodec<DateTime>
{
    static DateTime Read(const Json& json);
    static Json Write(DateTime value);
};

/// "[-][d.]hh:mm:ss[.fffffff]"
template <>
struct ValueCodec<TimeSpan>
{
    static TimeSpan Read(const Json& json);
    static Json Write(TimeSpan value);
};

} // namespace Base
