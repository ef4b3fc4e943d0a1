#pragma once

#include "game/controllers/VantorComplientController.h"

namespace Halberd {

/// The base of the controllers that must not act before their bundles are loaded.
class AbstractControllerWithLoadAssetService : public VantorComplientController
{
    DECLARE_TYPE(AbstractControllerWithLoadAssetService, VantorComplientController);

protected:
    static bool IsAssetBundleAvailable(std::string_view bundleName);
    static bool IsAssetBundlesAvailable(const std::vector<std::string>& names);

    /// In the order of `names`.
    static std::vector<std::string> BundlesNotAvailable(std::vector<std::string> names);
};

} // namespace Halberd
