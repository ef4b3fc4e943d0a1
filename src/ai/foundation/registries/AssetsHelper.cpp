/*
 * Resolves an AI asset path to its text, with the source chosen at run time. LoadFromLibrary asks
 * the registered asset library first and turns to LoadTextAsset only in the editor with no library
 * registered. LoadTextAsset in turn picks between two folders on disk and the engine's resources.
 */
#include "ai/foundation/registries/AssetsHelper.h"

#include "ai/foundation/registries/Provider.h"
#include "base/files/Files.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/logging/SharedSymbols.h"

#include <filesystem>
#include <fmt/format.h>

namespace Quillon::AssetsHelper {
namespace {

constexpr std::string_view RESOURCES_DIRECTORY_PATH = "Assets/Resources";

std::optional<std::string> ReadIfPresent(std::string_view folder, const std::string& assetPath)
{
    const std::filesystem::path path = std::filesystem::path(folder) / assetPath;
    if (!std::filesystem::is_regular_file(path)) {
        return std::nullopt;
    }
    return Files::ReadText(path);
}

} // namespace

std::string LoadFromLibrary(const std::string& path, std::string_view kind)
{
    using Libraries = Provider<IClientAssetLibrary<TextAsset>>;
    // A registered library has the final word: when it lacks the asset, control falls through to
    // the throw and the folders are not tried.
    if (const auto library = Libraries::Instance().Get(ProviderHelper::AI_PROVIDER_ID)) {
        if (const Ref<TextAsset> asset = library->GetAsset(path)) {
            return std::string(asset->Text());
        }
    } else if (Global<SharedSymbols>().IS_IN_EDITOR) {
        return LoadTextAsset(path, ".json").value_or("");
    }
    throw NullError(fmt::format("Cannot load {} from path {}", kind, path));
}

std::optional<std::string> LoadTextAsset(const std::string& assetPath, std::string_view extension)
{
    // Only the disk route needs the extension: "ai/boss" with ".json" is read as "ai/boss.json",
    // while the resources are asked for "ai/boss".
    if (Global<SharedSymbols>().IS_IN_EDITOR) {
        return LoadFromDisk(assetPath + std::string(extension));
    }
    return LoadFromResources(assetPath);
}

std::optional<std::string> LoadFromDisk(const std::string& assetPath)
{
    std::optional<std::string> text = ReadIfPresent(RESOURCES_DIRECTORY_PATH, assetPath);
    // A file holding nothing but whitespace counts as missing here, so the second folder gets a
    // chance. If that has no such file, the blank text is still returned; nullopt means that
    // neither file exists.
    if (text && text->find_first_not_of(" \t\r\n\v\f") != std::string::npos) {
        return text;
    }
    std::optional<std::string> fallback = ReadIfPresent(ASSETS_DIRECTORY_PATH, assetPath);
    return fallback ? fallback : text;
}

std::string LoadFromResources(const std::string& assetPath)
{
    const Ref<TextAsset> asset = Resources::Load<TextAsset>(assetPath);
    if (!asset) {
        throw NullError("There is no text resource at path " + assetPath);
    }
    return std::string(asset->Text());
}

} // namespace Quillon::AssetsHelper
