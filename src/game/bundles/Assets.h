#pragma once

#include "framework/core/GameParts.h"

namespace Vantor {

/// Finds an asset by its path alone: in the bundle that the pack names for it, if that is loaded, and otherwise among
/// the built-in resources.
class Assets final : public Object, public IAssets
{
    DECLARE_TYPE(Assets, Object);

public:
    /// The project paths that an asset of this class may have, in the order in which they are tried.
    static std::vector<std::string> GetPathVariations(std::string_view path, const TypeInfo& type);

    void Unload(Asset& asset) override;

private:
    Ref<Asset> LoadAsset(std::string_view path, const TypeInfo& type) override;
    Task<Ref<Asset>> LoadAssetAsync(std::string path, const TypeInfo& type) override;
    Ref<Asset> LoadSubasset(std::string_view path, int index, const TypeInfo& type) override;
};

} // namespace Vantor
