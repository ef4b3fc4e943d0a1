#pragma once

#include "base/Namespaces.h"

#include <string>
#include <vector>

namespace Halberd {

/// Turns the hash of an animator's state back into its path. The two tables are parallel, group by group.
struct AnimatorInfo
{
    /// Of two equal hashes the first counts.
    std::string GetNameFromHash(int hash) const;

    std::vector<std::vector<std::string>> fullNamePaths;
    std::vector<std::vector<int>> fullPathHashs;
};

namespace AnimatorInfoParser {

/// An empty text gives a record that knows no state.
AnimatorInfo Parse(std::string_view text);

} // namespace AnimatorInfoParser

} // namespace Halberd
