#pragma once

#include <algorithm>
#include <string>

/// The pieces of indented text.
namespace Halberd::WriterHelper {

inline constexpr char EOL[] = "\n";
inline constexpr char TAB[] = "\t";
inline constexpr char QUOTE[] = "\"";

inline std::string Tab(int count)
{
    return std::string(std::max(count, 0), '\t');
}

} // namespace Halberd::WriterHelper
