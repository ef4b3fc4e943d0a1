/*
 * Decides which one purchase to propose when an auto-win cannot start, checking the obstacles in a
 * fixed order and stopping at the first. For a campaign mission these are used-up attempts, a
 * missing entry price and then a missing ticket; for an event, empty energy and then the ticket.
 * Proposals leave as a buy event on the given dispatcher, with a context that holds the price and
 * the message for the button's parent.
 */
#include "game/meta/campaigns/CampaignOffers.h"

#include "engine/scene/SceneObject.h"
#include "framework/game/Game.h"
#include "framework/tessel/Dispatcher.h"
#include "game/data/campaigns/MissionConfig.h"
#include "game/data/events/EventConfig.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/flow/commands/DisplayFloatingTextCommand.h"
#include "game/flow/events/BuyEvent.h"
#include "game/helpers/ids/ItemIdHelper.h"

namespace Halberd::CampaignHelper {
namespace {

BuyMessage NotEnoughMessage(const SceneObject& button)
{
    return {button.Parent(), "FLOATING_NOT_ENOUGH_ITEMS"_key.Get()};
}

void Propose(Tessel::Dispatcher& dispatcher, Ref<IBuyContext> context)
{
    dispatcher.Dispatch(New<BuyEvent>(BuyEvent::TRIGGER_BUY_EVENT, std::move(context)));
}

bool ProposeTicketIfNone(Tessel::Dispatcher& dispatcher, const PlayerProgressionModel& player,
                         const SceneObject& button)
{
    if (player.GetItemQuantity(ItemIdHelper::AUTOWIN_TOKEN) > 0) {
        return false;
    }
    // The amount held is passed as 0, which the check above has just established.
    Propose(dispatcher, New<DefaultBuyContext>(Price(ItemIdHelper::AUTOWIN_TOKEN, 1), 0, NotEnoughMessage(button)));
    return true;
}

} // namespace

bool CheckContextualOffersForCampaign(Tessel::Dispatcher& dispatcher, const PlayerProgressionModel& player,
                                      const MissionConfig* mission, const SceneObject& button)
{
    if (!mission) {
        return false;
    }

    // The server counts only the missions run today.
    const int runsToday = player.missionIdToDailyCompletion.GetOr(mission->missionId, 0);
    // With 3 attempts, 3 runs today propose a refresh, while 2 go on to the price check. Attempts
    // below 1 skip this step.
    if (mission->attempts >= 1 && mission->attempts == runsToday) {
        const auto missionId = static_cast<int>(mission->missionId);
        const Price refresh(ItemIdHelper::CAMPAIGN_ATTEMPT_REFRESH, 1);
        Propose(dispatcher,
                New<AttemptBuyContext>(missionId, AttemptBuyContext::NO_ID, refresh, 0, NotEnoughMessage(button)));
        return true;
    }

    if (const int held = player.GetItemQuantity(mission->entryPrice.itemId); held < mission->entryPrice.amount) {
        Propose(dispatcher, New<DefaultBuyContext>(mission->entryPrice, held, NotEnoughMessage(button)));
        return true;
    }
    return ProposeTicketIfNone(dispatcher, player, button);
}

bool CheckContextualOffersForEvent(Tessel::Dispatcher& dispatcher, const PlayerProgressionModel& player,
                                   const EventConfig* event, const SceneObject& button, const ItemsConfigModel& items)
{
    if (!event) {
        return false;
    }
    if (event->GetEnergyCount(player) != 0) {
        return ProposeTicketIfNone(dispatcher, player, button);
    }

    if (event->HasEnergyAsItem()) {
        // The energy count is 0 here, so the price covers the whole starting stock and nothing is
        // held against it.
        const Price fullStock(event->energyItem, event->GetStartEnergy(items, player));
        Propose(dispatcher, New<DefaultBuyContext>(fullStock, 0, NotEnoughMessage(button)));
    } else if (event->energyPrice) {
        const auto eventId = static_cast<int>(event->eventId);
        const Price refresh(ItemIdHelper::EVENT_ATTEMPT_REFRESH, 1);
        // The mission slot holds NO_ID and the event id takes the second place, the reverse of the
        // campaign case.
        Propose(dispatcher,
                New<AttemptBuyContext>(AttemptBuyContext::NO_ID, eventId, refresh, 0, NotEnoughMessage(button)));
    } else {
        // With neither an energy item nor an energy price there is nothing to buy, so only a text
        // appears. The result is still true.
        Game::Instance().dispatcher.Push(DisplayFloatingTextCommand{
            .transform = button.Parent(), .text = "FLOATING_NOT_ENOUGH_REFRESH"_key.GetReadable()});
    }
    return true;
}

} // namespace Halberd::CampaignHelper
