#pragma once

#include "base/log/Console.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

/// The bytes that libFuzzer hands a target, as text.
inline std::string_view FuzzText(const uint8_t* data, size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

/// A file of two parts, such as a header and its payload, is fuzzed as one input with a NUL byte between them. Without
/// one, the whole input is the first part.
inline std::pair<std::string_view, std::string_view> SplitAtNul(std::string_view input)
{
    const size_t nul = input.find('\0');
    if (nul == std::string_view::npos) {
        return {input, {}};
    }
    return {input.substr(0, nul), input.substr(nul + 1)};
}

/// Mutes the console, whose warnings about bad input would come by the million, and forgets its lines. Call it after
/// each input.
inline void ForgetConsole()
{
    static Base::ConsoleCapture capture(Base::ConsoleCapture::Terminal::MUTE);
    capture.Take();
}
