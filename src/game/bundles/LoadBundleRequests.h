#pragma once

#include "base/object/Delegate.h"
#include "game/bundles/pack/BundleMetadata.h"

namespace Vantor {

using BundleCallback = Delegate<void(const BundleMetadata&)>;

/// Asks the bundle manager for one bundle. Any callback may be left empty.
class LoadBundleRequest final : public Object
{
    DECLARE_TYPE(LoadBundleRequest, Object);

public:
    struct Parameter
    {
        std::string assetBundleName;
        Delegate<void(const BundleMetadata&, uint64_t downloadedBytes, float progress)> progressCallback;
        BundleCallback successCallback;
        BundleCallback failCallback;
    };

    explicit LoadBundleRequest(Parameter parameter) : param(std::move(parameter)) {}

    const Parameter param;
};

struct MultiBundlesParameter
{
    std::vector<std::string> assetBundleNames;

    /// All three figures are 0 until each bundle has reported some progress.
    Delegate<void(uint64_t targetBytes, uint64_t doneBytes, float progress)> progressCallback;

    /// Called when all have loaded.
    Action successCallback;

    /// Called for each that fails.
    BundleCallback failCallback;
};

/// Asks for several bundles. Its sender need not keep it.
class LoadMultiBundlesRequest final : public Object
{
    DECLARE_TYPE(LoadMultiBundlesRequest, Object);

public:
    explicit LoadMultiBundlesRequest(MultiBundlesParameter parameter);

    /// One for each name, in order.
    const std::vector<Ref<LoadBundleRequest>>& SingleRequests() const { return _singleRequests; }

    const MultiBundlesParameter param;

private:
    std::vector<Ref<LoadBundleRequest>> _singleRequests;
};

} // namespace Vantor
