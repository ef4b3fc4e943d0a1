/*
 * Keeps the events' data and the player's event progression in step with the server.
 * GetEventInfoController pulls the event model, copies its results into the player's progression
 * and announces the update. The claim and energy controllers send an activity, remember by served
 * event what was asked, and use that note when the answer comes, because the battle context may
 * have changed by then. UpdateEventProgressionController applies a mission's result locally, with
 * no request of its own.
 */
#include "game/meta/events/EventControllers.h"

#include "base/containers/Lists.h"
#include "engine/logging/LiveLogger.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/events/EventModel.h"
#include "game/data/events/NetworkEventEnergyResponseModel.h"
#include "game/data/objectives/ObjectiveGroupConfig.h"
#include "game/data/objectives/ObjectivesConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/player/RewardList.h"
#include "game/data/store/StoreModel.h"
#include "game/data/time/DateModel.h"
#include "game/flow/events/MissionEvents.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/network/RouteHelper.h"
#include "game/meta/progression/ProgressionService.h"

namespace Halberd {

namespace {

/// Bit 0 of an objective mask: the mission itself is won.
constexpr int MISSION_COMPLETE = 1;

} // namespace

void GetEventInfoController::CreationComplete()
{
    Super::CreationComplete();
    _eventModel = GetTesselModel<EventModel>(this);
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _objectivesModel = GetModel<ObjectivesConfigModel>();
    _dateModel = GetTesselModel<DateModel>(this);
    _cooldownDuration =
        _constantModel->constantsById.GetOr(ConstantsIdHelper::NETWORK_EVENTS_COOLDOWN, DEFAULT_COOLDOWN_DURATION);
}

void GetEventInfoController::Execute()
{
    Super::Execute();
    // A forced event drops the refresh data before TryRefresh runs, so that an earlier pull does
    // not hold this one back.
    if (ServedEvent<EventEvent>().force) {
        ClearRefreshData();
    }
    // The first callback asks the server for the model, and the second works on the data already
    // held. A successful pull reaches Refresh as well, through NetworkActivitySuccess.
    TryRefresh({this, [this] { PullModel(Ref<EventModel>(_eventModel.Get())); }}, {this, &Self::Refresh});
}

void GetEventInfoController::NetworkActivitySuccess()
{
    Super::NetworkActivitySuccess();
    // Both syncs come before Refresh, which signals the update, so listeners find the progression
    // and the schedules already matching the new events.
    SyncEventProgression();
    SyncObjectiveSchedules();
    Refresh();
}

// Works in two passes. The first copies the server's values for the events' missions and closes
// them all, and the second opens those that follow a won mission. For missions 11, 12 and 13 with
// objectives 3, 2 and 0, bit 0 is set for 11 alone, so 12 opens and 13 stays closed. Merging the
// passes would let a later reset close a mission just opened.
void GetEventInfoController::SyncEventProgression()
{
    const EventModel& events = *_eventModel;
    PlayerProgressionModel& player = *_playerProgressionModel;
    for (const auto& [eventId, event] : events.idToEventConfig) {
        for (const uint32_t missionId : event->missionIds) {
            player.missionIdToUnlockState.Set(missionId, false);
            // A mission without a value from the server is written as 0, here and for the two
            // daily counts, so nothing is left over from an earlier pull.
            player.missionIdToObjectives.Set(missionId, events.missionIdToPlayerObjectives.GetOr(missionId, 0));
            player.missionIdToDailyTry.Set(missionId, events.missionIdToPlayerDailyTry.GetOr(missionId, 0));
            player.missionIdToDailyCompletion.Set(missionId,
                                                  events.missionIdToPlayerDailyCompletion.GetOr(missionId, 0));
        }
    }

    // A won mission opens the next one of its event.
    for (const auto& [missionId, objectives] : player.missionIdToObjectives) {
        // The player's map also holds campaign missions, which have no event config and are
        // skipped here.
        const Ref<EventMissionConfig> mission = events.idToMissionConfig.GetOr(missionId, nullptr);
        if (!mission || (objectives & MISSION_COMPLETE) == 0) {
            continue;
        }
        const Ref<EventConfig> event = events.idToEventConfig.GetOr(mission->eventId, nullptr);
        if (!event) {
            continue;
        }
        // The lower bound excludes an index of -1, which gives 0, and the upper bound excludes the
        // last mission: in a list of three, index 2 gives 3 and nothing opens.
        const int next = IndexOf(event->missionIds, missionId) + 1;
        if (next > 0 && next < std::ssize(event->missionIds)) {
            player.missionIdToUnlockState.Set(event->missionIds[next], true);
        }
    }
}

void GetEventInfoController::SyncObjectiveSchedules()
{
    for (const auto& [eventId, event] : _eventModel->idToEventConfig) {
        if (event->objectiveGroupReference == 0) {
            continue;
        }
        const Ref<ObjectiveGroupConfig> group =
            _objectivesModel->objectivesGroupById.GetOr(event->objectiveGroupReference, nullptr);
        if (!group) {
            continue;
        }
        // The event's dates, time zone rule and level overwrite those of the shared group config,
        // so its objectives open and close with the event. Should two events name the same group,
        // the one visited last decides.
        group->startTime = event->startingTime;
        group->endTime = event->closingTime;
        group->isTimeZoneGlobal = event->isTimeZoneGlobal;
        group->levelRequired = event->levelRequired;
    }
}

void GetEventInfoController::Refresh()
{
    // The sort takes the player's level and both clocks, the player's local time and the server's
    // UTC, so its result can change between two calls even when no new data has arrived.
    _eventModel->SortEvents(_playerProgressionModel->playerLevel, _dateModel->CurrentPlayerTimeZoneDateTime(),
                            _dateModel->GetCurrentServerUtcDateTime());
    // The model is sorted and marked ready before the signal, so a listener that reads it straight
    // away sees the finished state.
    _eventModel->SetState(Tessel::ModelState::READY);
    _eventModel->eventInfoUpdated.Execute(true);
    if (_stateProxyService) {
        _stateProxyService->ProcessNetworkResponse();
    }
}

void GetEventInfoController::NetworkActivityFail()
{
    Super::NetworkActivityFail();
    // A failed pull is reported to the state proxy just as a success is, so a screen change
    // waiting for the answer is not left hanging. The events are neither sorted nor announced
    // again.
    if (_stateProxyService) {
        _stateProxyService->ProcessNetworkResponse();
    }
}

void GetEventInfoController::SoftErrorCatched(int code)
{
    // A change to an event screen would otherwise wait for ever, and keep every later one out.
    Super::SoftErrorCatched(code);
    if (_stateProxyService) {
        _stateProxyService->CancelStateChange();
    }
}

void ClaimEventRewardController::CreationComplete()
{
    Super::CreationComplete();
    _eventModel = GetTesselModel<EventModel>(this);
}

void ClaimEventRewardController::Execute()
{
    Super::Execute();
    const Ref<BattleContext> context = _teamDeploymentModel->CurrentBattleContext();
    if (!context || !context->eventId) {
        LiveLogger::LogError("Cannot execute ClaimEventRewardController due to null battle context.");
        return;
    }
    // The key is the address of the event being served, which keeps several claims apart while
    // their answers are pending. A success, a failure and a soft error each remove the entry, so
    // that an address used again later does not meet an old one.
    _eventIds[_event.Get()] = *context->eventId;
    _params.Set(RouteHelper::EVENT_ID, *context->eventId);
    _params.Set(RouteHelper::REWARD_INDEX, ServedEvent<EventClaimRewardEvent>().rewardIndex);
    PushActivity(RouteHelper::EVENT_REWARD);
}

void ClaimEventRewardController::NetworkActivitySuccess()
{
    Super::NetworkActivitySuccess();
    // Reads the id and removes the entry in one step. The entry is there because Execute stores it
    // before pushing the activity.
    const uint32_t eventId = _eventIds.extract(_event.Get()).mapped();
    const int rewardIndex = ServedEvent<EventClaimRewardEvent>().rewardIndex;
    // Marked as collected before the signal below, so that listeners already see the reward as
    // taken.
    At(_eventModel->idToEventConfig.At(eventId)->eventStepRewardConfigs, rewardIndex).collected = true;
    _playerProgressionModel->eventRewardClaim.Execute(rewardIndex);
}

void ClaimEventRewardController::NetworkActivityFail()
{
    Super::NetworkActivityFail();
    _eventIds.erase(_event.Get());
}

void ClaimEventRewardController::SoftErrorCatched(int code)
{
    Super::SoftErrorCatched(code);
    _eventIds.erase(_event.Get());
}

void BuyEventEnergyController::CreationComplete()
{
    Super::CreationComplete();
    _eventModel = GetTesselModel<EventModel>(this);
}

void BuyEventEnergyController::Execute()
{
    Super::Execute();
    const Ref<BattleContext> context = _teamDeploymentModel->CurrentBattleContext();
    if (!context) {
        LiveLogger::LogError("Cannot buy energy controller due to null battle context");
        return;
    }
    // The mission is looked up only for a context that names no event.
    const uint32_t eventId =
        context->eventId ? *context->eventId : _eventModel->idToMissionConfig.At(context->missionId)->eventId;
    const EventConfig& event = *_eventModel->idToEventConfig.At(eventId);
    // The price is noted when the request is sent. If it was 50 then and a pull raises it to 100
    // before the answer, 50 is still what the player is charged. An event without a price notes 0.
    _purchases[_event.Get()] = {.eventId = eventId, .price = event.energyPrice ? event.energyPrice->amount : 0};
    _params.Set(RouteHelper::EVENT_ID, eventId);
    PushActivity(Activity{
        .name = RouteHelper::EVENT_ENERGY, .parameters = _params, .model = New<NetworkEventEnergyResponseModel>()});
}

void BuyEventEnergyController::NetworkActivitySuccess()
{
    // The answer has no refill dates.
    const Purchase purchase = _purchases.extract(_event.Get()).mapped();
    EventConfig& event = *_eventModel->idToEventConfig.At(purchase.eventId);
    // The energy is filled up locally, since the answer is used for nothing but the next price.
    event.RefullEnergy();
    if (event.energyPrice) {
        // The charge must come before the new price is stored, because the item to pay with is
        // read from the old one. Only the amount comes from the note made in Execute.
        _playerProgressionModel->RemoveItems(event.energyPrice->itemId, purchase.price);
        event.energyPrice = Response<NetworkEventEnergyResponseModel>().energyPrice;
    }
    _eventModel->eventEnergyRefreshed.Execute(purchase.eventId);
    ShowPurchase(event);
}

// Presents the refill as a store purchase: a reward list with a single entry, whose amount is the
// event's starting energy. The list is stored in any case, but the purchase signal is sent only
// when the store has a current offer.
void BuyEventEnergyController::ShowPurchase(const EventConfig& event)
{
    RewardList refill;
    refill.rewards.Set(ItemIdHelper::EVENT_ATTEMPT_REFRESH,
                       event.GetStartEnergy(*_itemsModel, *_playerProgressionModel));
    StoreModel& store = *_storeModel;
    store.lastLootPurchased = {refill};
    if (const Ref<StoreOffer> offer = store.CurrentStoreOffer()) {
        store.offerPurchased.Execute(*offer, store.lastLootPurchased);
    }
}

void BuyEventEnergyController::NetworkActivityFail()
{
    Super::NetworkActivityFail();
    // Nothing has been charged or refilled at this point, so dropping the note is all there is to
    // undo.
    _purchases.erase(_event.Get());
}

void BuyEventEnergyController::SoftErrorCatched(int code)
{
    Super::SoftErrorCatched(code);
    _purchases.erase(_event.Get());
}

void UpdateEventProgressionController::CreationComplete()
{
    _eventModel = GetTesselModel<EventModel>(this);
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _teamDeploymentModel = GetModel<TeamDeploymentModel>();
}

void UpdateEventProgressionController::Execute()
{
    const Ref<BattleContext> context = _teamDeploymentModel->CurrentBattleContext();
    if (!context) {
        LiveLogger::LogError("Cannot UpdateEventProgressionController due to null battle context");
        return;
    }
    // The mission is looked up among the event missions alone, so this controller is meant for a
    // context whose mission belongs to an event.
    const EventMissionConfig& mission = *_eventModel->idToMissionConfig.At(context->missionId);
    const EventConfig& event = *_eventModel->idToEventConfig.At(mission.eventId);
    // The event config is const here: the call writes to the player's progression, counting one
    // daily completion for this result.
    event.UpdateProgression(*_playerProgressionModel, mission, GetEvent<EventProgressionEvent>()->missionObjectives,
                            /*dailyCompletion=*/1);
    // Runs after the progression is written, so that the events' completion takes the new
    // objectives into account.
    GetTesselService<ProgressionService>()->UpdateEventsCompletion();
}

} // namespace Halberd
