#pragma once

#include "base/Error.h"

#include <string>
#include <string_view>

namespace ContentTool {

using namespace Engine;

/// A place in a source file.
struct SourceLocation
{
    std::string file;

    /// Counted from one.
    int line = 1;

    /// Counted from one; 0 where it is not known.
    int column = 0;
};

/// A mistake in a source. Its message has the form that editors jump to: "file:line:column: error: reason", or
/// "file:line: error: reason" where the column is not known.
class ContentError : public FormatError
{
public:
    ContentError(const SourceLocation& location, std::string_view reason);
};

} // namespace ContentTool
