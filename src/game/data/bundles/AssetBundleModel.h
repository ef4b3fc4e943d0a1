#pragma once

#include "base/containers/OrderedMap.h"
#include "base/signals/Signal.h"
#include "game/data/bridge/VantorComplientStateModel.h"

namespace Engine {
class AssetBundle;
}

namespace Halberd {

/// One bundle, as the login's answer lists it.
struct AssetBundleRef
{
    static void Describe(TypeBuilder<AssetBundleRef>& type);

    std::string name;
    uint32_t crc = 0;
    uint32_t version = 0;
    std::string hash;
    bool compressed = true;

    /// Empty while it is not loaded.
    Handle<AssetBundle> assetBundle;
};

/// What the bundle machinery shares with the rest of the game.
class AssetBundleModel final : public VantorComplientStateModel
{
    DECLARE_TYPE(AssetBundleModel, VantorComplientStateModel);

public:
    static void Describe(TypeBuilder<AssetBundleModel>& type);

    /// The platform that the game server's client names, such as "Android".
    static std::string PlatformStr();

    void NotifyBundleDownloadRequired() { bundleDownloadRequired.Execute(); }
    void NotifyBundleDownloadLaunched() { bundleDownloadLaunched.Execute(); }

    void Reset() override;

    OrderedMap<std::string, AssetBundleRef> assetBundleRefs;

    /// The size of the cached bundles that the new list replaces.
    uint64_t obsoleteBundleByteCount = 0;

    /// A download is needed, and the player must be asked.
    Signal<> bundleDownloadRequired;
    Signal<> bundleDownloadLaunched;
};

} // namespace Halberd
