#include "content-tool/source/ContentError.h"

#include <fmt/format.h>

namespace ContentTool {

ContentError::ContentError(const SourceLocation& location, std::string_view reason)
    : FormatError(fmt::format("{}:{}: error: {}", location.file, location.line, reason))
{
}

} // namespace ContentTool
