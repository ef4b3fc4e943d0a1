#pragma once

#include "base/types/Type.h"

#include <string>

namespace Halberd {

/// The base of the configuration records whose pictures and models live in an asset bundle.
class ADynamicConfig : public Object
{
    DECLARE_TYPE(ADynamicConfig, Object);

public:
    std::string bundleName = "common_assets";

    /// Sets `bundleName` by the record's kind.
    virtual void AssignToBundle(bool isPrimary) = 0;
};

} // namespace Halberd
