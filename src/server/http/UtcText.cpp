/*
 * Writes times as ISO text, singly or as a JSON object keyed by decimal id. The "Z" is appended
 * without conversion here, so a time must already be in UTC.
 */
#include "server/http/UtcText.h"

namespace GameServer {

std::string ToUtcText(DateTime time)
{
    return time.ToIsoText() + "Z";
}

Json ToUtcTexts(const OrderedMap<uint32_t, DateTime>& timesById)
{
    Json::Members texts;
    for (const auto& [id, time] : timesById) {
        texts.Add(std::to_string(id), ToUtcText(time));
    }
    return texts;
}

} // namespace GameServer
