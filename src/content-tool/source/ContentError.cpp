/*
 * Builds the message of a content error from its place and reason, and leaves out a column of 0,
 * which stands for an unknown one.
 */
#include "content-tool/source/ContentError.h"

#include <fmt/format.h>

namespace ContentTool {

namespace {

std::string Place(const SourceLocation& location)
{
    if (location.column == 0) {
        return fmt::format("{}:{}", location.file, location.line);
    }
    return fmt::format("{}:{}:{}", location.file, location.line, location.column);
}

} // namespace

ContentError::ContentError(const SourceLocation& location, std::string_view reason)
    : FormatError(fmt::format("{}: error: {}", Place(location), reason))
{
}

} // namespace ContentTool
