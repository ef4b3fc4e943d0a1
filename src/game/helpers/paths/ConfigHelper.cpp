/*
 * Builds names and paths for the configuration data by joining strings with the constants of the
 * header. Only the choice between bundled and built-in files looks at the disk.
 */
#include "game/helpers/paths/ConfigHelper.h"

#include "base/object/Global.h"
#include "base/text/Numbers.h"
#include "base/text/Strings.h"
#include "base/text/Unicode.h"
#include "base/text/Utf8.h"
#include "engine/device/Application.h"
#include "game/data/tracking/PopulationsModel.h"

#include <filesystem>
#include <fmt/format.h>

namespace Halberd::ConfigHelper {

std::string GetCorrectColumnName(std::string_view name)
{
    return std::string(name) + CRC_ID_SUFFIX;
}

std::string GetGameDataKey(std::string_view snakeCaseName)
{
    const std::vector<std::string> words = Strings::Split(Unicode::ToLower(snakeCaseName), '_');
    std::string key;
    for (const std::string& word : words) {
        const int length = Utf8::Length(word);
        // Length counts characters, not bytes. The test also drops the empty words that doubled
        // underscores can leave.
        if (length < 2) {
            continue;
        }
        key += Unicode::ToUpper(Utf8::Substring(word, 0, 1)) + Utf8::Substring(word, 1, length);
        if (&word != &words.back()) {
            key += '_';
        }
    }
    return key;
}

int GetGameDataUniqueID(std::string_view key)
{
    // Digits from separate places run together, so "Item_12_3" gives 123, and a minus sign is
    // lost. A key without digits leaves an empty text, which does not parse.
    std::string digits(key);
    std::erase_if(digits, [](char character) { return !Strings::IsDigit(character); });
    return Numbers::Parse<int>(digits);
}

std::string GetCorrectPopulationPath(std::string_view path)
{
    // The suffix belongs before the extension, so apply this to a resource path before
    // GetAssetPath adds ".json".
    return std::string(path) + (PopulationsModel::IS_FAST_RPG_POPULATION ? VERSION_B_SUFFIX : "");
}

std::string GetAssetPath(std::string_view resourcesPath)
{
    return fmt::format("{}{}{}", ASSETS_BUNDLED_RES, resourcesPath, JSON_EXTENSION);
}

std::string GetValidJsonFilePath(std::string_view resourcesPath)
{
    const std::string bundled = GetAssetPath(resourcesPath);
    // The relative path is resolved against the working directory. The built-in path below is
    // returned without a check that its file exists.
    if (std::filesystem::exists(bundled)) {
        return bundled;
    }
    return fmt::format("{}{}{}", ASSETS_RESOURCES_COMPATIBILITY, resourcesPath, JSON_EXTENSION);
}

std::string PersistantDataPath()
{
    // This builds the text and creates no folder.
    return Global<Application>().profileFolder.string() + "/";
}

std::string DebugPath()
{
    return PersistantDataPath() + "Debug/";
}

} // namespace Halberd::ConfigHelper
