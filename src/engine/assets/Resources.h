#pragma once

#include "base/object/Global.h"
#include "engine/assets/AssetLibrary.h"

/// The assets that are built into the application, by path without extension. Keep the Ref for as long as one is used.
namespace Engine::Resources {

/// Null when there is no T at the path.
template <class T>
Ref<T> Load(std::string_view path)
{
    return Cast<T>(Global<AssetLibrary>().LoadBuiltIn(path, TypeOf<T>()));
}

/// Throws, naming the path, when there is no T at it.
template <class T>
Ref<T> Require(std::string_view path)
{
    Ref<T> asset = Load<T>(path);
    if (!asset) {
        throw FileError("There is no " + TypeOf<T>().Name() + " at '" + std::string(path) + "'");
    }
    return asset;
}

/// Every T of one file, in order, or of a folder.
template <class T>
std::vector<Ref<T>> LoadAll(std::string_view path)
{
    std::vector<Ref<T>> assets;
    for (const Ref<Asset>& asset : Global<AssetLibrary>().LoadAllBuiltIn(path, TypeOf<T>())) {
        assets.emplace_back(Cast<T>(asset));
    }
    return assets;
}

} // namespace Engine::Resources
