#pragma once

#include <string>

namespace Halberd {

/// How screens name and explain a stat.
struct StatDescripton
{
    std::string nameKey;
    std::string descriptionKey;
    std::string iconPath;

    /// The designers' short name, and the key of its translation.
    std::string shortenName;
    std::string shortNameKey;
};

} // namespace Halberd
