#include "game/online/profile/JsonUtilityHelper.h"

#include "engine/logging/LiveLogger.h"

namespace Halberd::JsonUtilityHelper {

std::string ToJsonArray(const Json::Array& array)
{
    return Json(Json::Members{{"array", array}}).ToText();
}

void WarnUnreadable(std::string_view json, const std::exception& failure)
{
    LiveLogger::LogWarning("An exception occured while reading " + std::string(json) + " => " + failure.what());
}

std::optional<Json::Array> ReadArray(std::string_view json)
{
    if (json.empty()) {
        LiveLogger::LogWarning("Cannot parse an empty json string.");
        return std::nullopt;
    }
    try {
        const Json root = Json::Parse("{\"array\":" + std::string(json) + "}");
        return root.At("array").AsArray();
    } catch (const Error& failure) {
        WarnUnreadable(json, failure);
        return std::nullopt;
    }
}

} // namespace Halberd::JsonUtilityHelper
