/*
 * Splits an address into its parts, joins them again and resolves a relative reference against a
 * page. Parse cuts the text from its end inwards and checks nothing, so Resolve tests the base
 * itself. Resolve fills in the parts the reference lacks, then writes the result with ToText,
 * while IsLoopback rests on Host.
 */
#include "engine/web/Url.h"

#include "base/Error.h"
#include "base/text/Unicode.h"

#include <algorithm>

namespace Engine {
namespace {

/// Cuts `text` at the first `separator`, and gives what came after it.
std::optional<std::string> CutOff(std::string_view& text, char separator)
{
    const size_t position = text.find(separator);
    if (position == std::string_view::npos) {
        return std::nullopt;
    }
    std::string tail(text.substr(position + 1));
    text = text.substr(0, position);
    return tail;
}

/// `path` is empty or begins with a slash.
std::string RemoveDotSegments(std::string_view path)
{
    std::string result;
    while (!path.empty()) {
        const std::string_view segment = path.substr(0, path.find('/', 1));
        path.remove_prefix(segment.size());
        if (segment != "/." && segment != "/..") {
            result += segment;
            continue;
        }
        // Going up drops the last kept segment, so "/a/b/../c" gives "/a/c"; at the root there is
        // nothing left to drop.
        if (segment == "/.." && !result.empty()) {
            result.erase(result.rfind('/'));
        }
        // A path that ends in a dot segment names a directory and keeps its slash: "/a/b/.." gives
        // "/a/".
        if (path.empty()) {
            result += '/';
        }
    }
    return result;
}

} // namespace

Url Url::Parse(std::string_view text)
{
    Url url;
    // The fragment goes first, because it may itself hold a question mark.
    url.fragment = CutOff(text, '#');
    url.query = CutOff(text, '?');

    const size_t colon = text.find(':');
    if (colon != std::string_view::npos && colon > 0 && colon < text.find('/')) {
        url.scheme = Unicode::ToLower(text.substr(0, colon));
        text.remove_prefix(colon + 1);
    }
    if (text.starts_with("//")) {
        const size_t pathStart = std::min(text.find('/', 2), text.size());
        url.authority = text.substr(2, pathStart - 2);
        text.remove_prefix(pathStart);
    }
    url.path = text;
    return url;
}

std::string Url::Resolve(std::string_view base, std::string_view reference)
{
    const Url page = Parse(base);
    if (!page.IsAbsolute()) {
        throw FormatError("'" + std::string(base) + "' is not an absolute address");
    }

    Url url = Parse(reference);
    if (url.scheme.empty() && !url.authority) {
        url.authority = page.authority;
        if (url.path.empty()) {
            url.path = page.path;
            url.query = url.query ? url.query : page.query;
        } else if (!url.path.starts_with('/')) {
            // Replaces what follows the page's last slash: "c" on "/a/b" gives "/a/c".
            url.path.insert(0, page.path.empty() ? "/" : page.path.substr(0, page.path.rfind('/') + 1));
        }
    }
    if (url.scheme.empty()) {
        url.scheme = page.scheme;
    }
    if (url.authority) {
        url.path = RemoveDotSegments(url.path);
    }
    return url.ToText();
}

std::string Url::Host() const
{
    std::string_view host = authority ? std::string_view(*authority) : std::string_view();
    // Without an '@', rfind gives npos, and adding 1 wraps to 0, so nothing is removed.
    host.remove_prefix(host.rfind('@') + 1);
    // The colons inside a bracketed IPv6 host do not start a port: "[::1]:80" gives "[::1]".
    const size_t end = host.starts_with('[') ? host.find(']') + 1 : host.find(':');
    return Unicode::ToLower(host.substr(0, end));
}

bool Url::IsLoopback() const
{
    const std::string host = Host();
    // Keeps out names such as "127.example.com", which only begin like a loopback address.
    const bool isNumeric = host.find_first_not_of("0123456789.") == std::string::npos;
    return host == "localhost" || host == "[::1]" || (isNumeric && host.starts_with("127."));
}

std::string Url::ToText() const
{
    std::string text = scheme.empty() ? "" : scheme + ":";
    text += authority ? "//" + *authority : "";
    text += path;
    text += query ? "?" + *query : "";
    text += fragment ? "#" + *fragment : "";
    return text;
}

} // namespace Engine
