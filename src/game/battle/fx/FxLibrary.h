#pragma once

#include "engine/assets/Asset.h"

namespace Halberd {

/// Which template each effect type plays. The three lists run side by side: entry i of each describes one effect, and
/// a type of -1 marks an entry left unused.
class FxLibrary final : public Asset
{
    DECLARE_TYPE(FxLibrary, Asset);

public:
    static constexpr int INVALID_TYPE = -1;

    static void Describe(TypeBuilder<FxLibrary>& type);

    std::vector<std::string> templateKeys;
    std::vector<std::string> templatePaths;

    /// `FxType` values.
    std::vector<int> fxTypes;
};

} // namespace Halberd
