/*
 * Links messages to their types and picks those that the popup shows. LinkItemsAndConfigs has to
 * run before ListMessages, which passes over a message without a type. ListMessages starts from
 * empty lists, then filters, sorts and trims.
 */
#include "game/data/motd/MOTDModel.h"

#include "base/containers/Lists.h"
#include "base/containers/OrderedMap.h"
#include "game/data/SyncMarks.h"

namespace Halberd {

void MOTDModel::Describe(TypeBuilder<MOTDModel>& type)
{
    type.Mark(SyncModel{"player/motd"});
    type.Mark(SyncProperty());
    type.Field("messages", &MOTDModel::messages);
    type.Field("types", &MOTDModel::types);
}

void MOTDModel::LinkItemsAndConfigs()
{
    for (const Ref<MOTDItemConfig>& message : messages) {
        const auto isItsType = [&](const Ref<MOTDTypeConfig>& type) { return type->id == message->typeId; };
        // A message whose `typeId` matches nothing keeps the `type` it had.
        if (const Ref<MOTDTypeConfig>* type = FindFirst(types, isItsType)) {
            message->type = *type;
        }
    }
}

void MOTDModel::ListMessages(FunctionRef<bool(const MOTDItemConfig&)> isViewable, DateTime globalNow, DateTime localNow)
{
    messagesDisplayed.clear();
    messagesVisited.Clear();
    messageTriggered = nullptr;

    OrderedMap<std::string, int> countByTypeId;
    for (const Ref<MOTDItemConfig>& message : messages) {
        const MOTDScedule& schedule = message->schedule;
        const bool hasTimeLeft = schedule.GetTimeLeftInSeconds(schedule.global ? globalNow : localNow) > 0;
        // The test for a type also guards the reads through `type` below. A message without a
        // readable end has no time left, so it is not listed.
        if (!message->type || !hasTimeLeft || !isViewable(*message)) {
            continue;
        }
        if (++countByTypeId.GetOrAdd(message->typeId) > message->type->maxMessagesToShow) {
            break;
        }
        messagesDisplayed.push_back(message);
    }

    // Sorting comes before trimming, so that of eight candidates the two with the lowest priority
    // go.
    StableSortByDescending(messagesDisplayed, &MOTDItemConfig::priority);
    if (Count(messagesDisplayed) > MAX_DISPLAYED_MESSAGES) {
        messagesDisplayed.resize(MAX_DISPLAYED_MESSAGES);
    }
}

} // namespace Halberd
