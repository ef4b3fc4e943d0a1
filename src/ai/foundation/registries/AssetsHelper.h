#pragma once

#include "base/object/Ref.h"

#include <optional>
#include <string>

namespace Engine {
class TextAsset;
}

namespace Quillon {

/// Where the game keeps its trees and archetypes. It registers one in this interface's Provider, under
/// ProviderHelper::AI_PROVIDER_ID.
template <class T>
class IClientAssetLibrary
{
public:
    virtual ~IClientAssetLibrary() = default;

    /// Empty when there is no asset at the path.
    virtual Ref<T> GetAsset(const std::string& path) = 0;
};

/// Finds the text of the AI's files by their paths, which have no extension.
namespace AssetsHelper {

inline constexpr std::string_view ASSETS_DIRECTORY_PATH = "Assets/Res";

/// Asks the game's asset library or, without one, the editor's folders. `kind` names the file in the NullError that
/// is thrown when neither has it.
std::string LoadFromLibrary(const std::string& path, std::string_view kind);

/// From the editor's folders inside the editor, and from the resources elsewhere.
std::optional<std::string> LoadTextAsset(const std::string& assetPath, std::string_view extension);
std::optional<std::string> LoadFromDisk(const std::string& assetPath);

/// Throws NullError when there is no such resource.
std::string LoadFromResources(const std::string& assetPath);

} // namespace AssetsHelper

} // namespace Quillon
