/*
 * Reads answers whose root is a bare JSON array by wrapping them in an object, and reports
 * failures as a warning or a plain log. ToJsonArray() writes the wrapper itself, so its text is
 * not what ReadArray() takes.
 */
#include "game/online/profile/JsonUtilityHelper.h"

#include "engine/logging/LiveLogger.h"

namespace Halberd::JsonUtilityHelper {

std::string ToJsonArray(const Json::Array& array)
{
    return Json(Json::Members{{"array", array}}).ToText();
}

void TellUnreadable(std::string_view json, const std::exception& failure, Unreadable tell)
{
    if (tell == Unreadable::LOG) {
        LiveLogger::Log(std::string("An exception occure : ") + failure.what());
        return;
    }
    LiveLogger::LogWarning("An exception occured while reading " + std::string(json) + " => " + failure.what());
}

std::optional<Json::Array> ReadArray(std::string_view json, Unreadable tell)
{
    // With LOG, an empty text goes on to the parser, fails there and is logged like other
    // failures.
    if (json.empty() && tell == Unreadable::WARN) {
        LiveLogger::LogWarning("Cannot parse an empty json string.");
        return std::nullopt;
    }
    try {
        // "[1,2]" becomes {"array":[1,2]}, and the member is then taken out again.
        const Json root = Json::Parse("{\"array\":" + std::string(json) + "}");
        return root.At("array").AsArray();
    } catch (const Error& failure) {
        TellUnreadable(json, failure, tell);
        return std::nullopt;
    }
}

} // namespace Halberd::JsonUtilityHelper
