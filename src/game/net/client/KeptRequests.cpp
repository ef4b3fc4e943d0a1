/*
 * Stores unanswered activities as one JSON list in the device's preferences. No copy is held in
 * memory: Keep and Forget read the whole list, change it and write it back, and All turns its
 * entries into activities again.
 */
#include "game/net/client/KeptRequests.h"

#include "base/log/Console.h"
#include "base/object/Global.h"
#include "base/text/Encodings.h"
#include "engine/crypto/Crypto.h"
#include "engine/device/Preferences.h"
#include "game/helpers/network/RouteHelper.h"

#include <algorithm>

namespace Halberd::KeptRequests {
namespace {

// Hex::Encode writes two digits a byte, so 16 bytes give the 32 digits of KEPT_ID.
constexpr size_t ID_BYTES = 16;

Json::Array Read()
{
    const std::string text = Global<Preferences>().GetString(PREFERENCE_KEY);
    if (text.empty()) {
        return {};
    }
    try {
        Json list = Json::Parse(text);
        if (list.IsArray()) {
            return std::move(list.AsArray());
        }
    } catch (const FormatError&) {
    }
    Console::Warning("The unanswered activities kept on the device cannot be read, and are dropped");
    return {};
}

void Write(const Json::Array& list)
{
    Preferences& preferences = Global<Preferences>();
    if (list.empty()) {
        preferences.DeleteKey(PREFERENCE_KEY);
    } else {
        preferences.SetString(PREFERENCE_KEY, Json(list).ToText());
    }
    preferences.Save();
}

// An empty text stands for a missing or non-text id.
std::string IdOf(const Json& entry)
{
    const Json* parameters = entry.Find("parameters");
    const Json* id = parameters ? parameters->Find(Activity::KEPT_ID) : nullptr;
    return id && id->IsText() ? id->AsText() : std::string();
}

} // namespace

bool IsKept(std::string_view name)
{
    const std::string_view kept[] = {RouteHelper::MISSION_PLAY, RouteHelper::EVENT_PLAY, RouteHelper::PVP_PLAY,
                                     RouteHelper::GUILD_PVP_PLAY, RouteHelper::GUILD_PVP_ASSIGNMENT_PLAY};
    return std::ranges::find(kept, name) != std::end(kept);
}

void Keep(Activity& activity)
{
    // The id is set before the entry is built, so the stored parameters carry the same id as the
    // request.
    activity.parameters.Set(Activity::KEPT_ID, Hex::Encode(Crypto::RandomBytes(ID_BYTES)));
    Json::Array list = Read();
    list.push_back(Json::Members{{"name", activity.name}, {"parameters", activity.parameters}});
    Write(list);
}

void Forget(std::string_view id)
{
    Json::Array list = Read();
    if (std::erase_if(list, [&](const Json& entry) { return IdOf(entry) == id; }) > 0) {
        Write(list);
    }
}

std::vector<Activity> All()
{
    std::vector<Activity> activities;
    for (const Json& entry : Read()) {
        const Json* name = entry.Find("name");
        const Json* parameters = entry.Find("parameters");
        // An entry without an id is skipped, since PushActivity would keep it a second time under
        // a new one.
        if (name && name->IsText() && parameters && parameters->IsObject() && !IdOf(entry).empty()) {
            activities.push_back({.name = name->AsText(), .parameters = parameters->AsObject()});
        }
    }
    return activities;
}

} // namespace Halberd::KeptRequests
