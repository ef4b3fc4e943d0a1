#pragma once

#include "base/Namespaces.h"

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// The five parts of an address, as RFC 3986 names them. Nothing is decoded.
struct Url
{
    /// Any text splits into parts; IsAbsolute tells whether they make an address.
    static Url Parse(std::string_view text);

    /// The address that `reference` means on the page `base`. Throws a FormatError unless `base` is absolute.
    static std::string Resolve(std::string_view base, std::string_view reference);

    bool IsAbsolute() const { return !scheme.empty() && authority; }

    /// In lower case, without user and port.
    std::string Host() const;

    /// True for an address on this machine.
    bool IsLoopback() const;
    std::string ToText() const;

    /// In lower case.
    std::string scheme;
    std::optional<std::string> authority;
    std::string path;
    std::optional<std::string> query;
    std::optional<std::string> fragment;
};

} // namespace Engine
