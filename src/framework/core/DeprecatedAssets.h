#pragma once

#include "framework/core/GameParts.h"

namespace Vantor {

/// The older loader, which names a bundle beside the path. Assets are found by path alone, so the bundle name is
/// only kept for the callers that still pass it; every load goes to the IAssets beneath.
class IDeprecatedAssets
{
public:
    virtual ~IDeprecatedAssets() = default;

    template <class T>
    Ref<T> Load(std::string_view assetURL)
    {
        return Target().template Load<T>(assetURL);
    }

    template <class T>
    Ref<T> Load(std::string_view /*bundleURL*/, std::string_view assetURL)
    {
        return Target().template Load<T>(assetURL);
    }

    /// Nothing for an empty path. Throws when there is no T at either path.
    template <class T>
    Ref<T> Load(std::string_view /*bundleURL*/, std::string_view assetURL, std::string_view fallbackAssetUrl)
    {
        return Target().template Load<T>(assetURL, fallbackAssetUrl);
    }

    void Unload(Asset& assetObject) { Target().Unload(assetObject); }

protected:
    virtual IAssets& Target() = 0;
};

class DeprecatedAssets final : public Object, public IDeprecatedAssets
{
    DECLARE_TYPE(DeprecatedAssets, Object);

public:
    explicit DeprecatedAssets(Ref<IAssets> assets) : _assets(std::move(assets)) {}

protected:
    IAssets& Target() override { return *_assets; }

private:
    const Ref<IAssets> _assets;
};

} // namespace Vantor
