#pragma once

#include "base/tasks/Task.h"
#include "engine/assets/Asset.h"
#include "framework/core/TypeList.h"

namespace Vantor {

class Game;

/// The router that offers each request to its protocols.
class INetwork
{
public:
    virtual ~INetwork() = default;

    /// Creates the mocks that answer requests in the server's place.
    virtual void BindMocks(const TypeList& mockTypes) = 0;
    virtual void Reset() = 0;
};

/// Loads assets by project path, from a bundle or from the built-in resources. A missing asset is an empty Ref.
class IAssets
{
public:
    virtual ~IAssets() = default;

    template <class T>
    Ref<T> Load(std::string_view path)
    {
        return Cast<T>(LoadAsset(path, TypeOf<T>()));
    }

    /// Nothing for an empty path. Throws when there is no T at either path.
    template <class T>
    Ref<T> Load(std::string_view path, std::string_view fallbackPath)
    {
        return Cast<T>(LoadWithFallback(path, fallbackPath, TypeOf<T>()));
    }

    /// Waits for the bundle that holds the asset.
    template <class T>
    Task<Ref<T>> LoadAsync(std::string path)
    {
        const Ref<Asset> asset = co_await LoadAssetAsync(std::move(path), TypeOf<T>());
        co_return Cast<T>(asset);
    }

    template <class T>
    Task<Ref<T>> LoadAsync(std::string path, std::string fallbackPath)
    {
        const Ref<Asset> asset = co_await LoadWithFallbackAsync(std::move(path), std::move(fallbackPath), TypeOf<T>());
        co_return Cast<T>(asset);
    }

    /// One of the Ts of a file, such as a sprite of a sheet.
    template <class T>
    Ref<T> LoadSubassetByIndex(std::string_view path, int index)
    {
        return Cast<T>(LoadSubasset(path, index, TypeOf<T>()));
    }

    /// Falls back on the file's first T, and then on the other path. Nothing for a negative index or an empty path.
    template <class T>
    Ref<T> LoadSubassetByIndex(std::string_view path, int index, std::string_view fallbackPath)
    {
        Ref<T> asset = LoadSubassetByIndex<T>(path, index);
        return asset || index < 0 ? asset : Load<T>(path, fallbackPath);
    }

    virtual void Unload(Asset& asset) = 0;

protected:
    virtual Ref<Asset> LoadAsset(std::string_view path, const TypeInfo& type) = 0;
    virtual Task<Ref<Asset>> LoadAssetAsync(std::string path, const TypeInfo& type) = 0;
    virtual Ref<Asset> LoadSubasset(std::string_view path, int index, const TypeInfo& type) = 0;

private:
    Ref<Asset> LoadWithFallback(std::string_view path, std::string_view fallbackPath, const TypeInfo& type);
    Task<Ref<Asset>> LoadWithFallbackAsync(std::string path, std::string fallbackPath, const TypeInfo& type);
};

/// What the framework knows of the manager of the asset bundles. Bundles::Instance() gives the whole of it.
class IBundles
{
public:
    virtual ~IBundles() = default;

    virtual bool IsReady() const = 0;

    /// True when the catalogue lists the bundle.
    virtual bool Exists(std::string_view bundleName) const = 0;

    /// True once the bundle is loaded.
    virtual bool Has(std::string_view bundleName) const = 0;
    virtual void Load(std::string_view bundleName) = 0;
    virtual void Reset() = 0;
};

/// Makes the parts of Game that the application supplies. Give one with SetGlobal before Game is first used; without
/// one those parts stay empty. Game is still under construction, and only the parts declared earlier exist.
class GamePartFactory
{
public:
    virtual ~GamePartFactory() = default;

    virtual Ref<INetwork> CreateNetwork(Game& game) = 0;
    virtual Ref<IAssets> CreateAssets(Game& game) = 0;
    virtual Ref<IBundles> CreateBundles(Game& game) = 0;
};

} // namespace Vantor
