#pragma once

#include "base/object/Global.h"
#include "engine/assets/AssetLibrary.h"
#include "framework/core/GameParts.h"

namespace Halberd {

/// Game's parts for a test without bundles: every asset comes from the built-in resources. Install them before Game is
/// first used.
class BuiltInAssets final : public GamePartFactory
{
public:
    static void Install() { SetGlobal<GamePartFactory>(std::make_unique<BuiltInAssets>()); }

    Ref<INetwork> CreateNetwork(Game&) override { return nullptr; }
    Ref<IAssets> CreateAssets(Game&) override { return New<Loader>(); }
    Ref<IBundles> CreateBundles(Game&) override { return nullptr; }

private:
    class Loader final : public Object, public IAssets
    {
        void Unload(Asset& asset) override { Global<AssetLibrary>().Unload(asset); }

        Ref<Asset> LoadAsset(std::string_view path, const TypeInfo& type) override
        {
            return Global<AssetLibrary>().LoadBuiltIn(path, type);
        }

        Task<Ref<Asset>> LoadAssetAsync(std::string path, const TypeInfo& type) override
        {
            co_return LoadAsset(path, type);
        }
    };
};

} // namespace Halberd
