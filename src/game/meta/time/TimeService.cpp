/*
 * Drives the game's clock each frame and stands between the refill worker and the models. A frame
 * updates the time data, ticks the clock, hands the worker a fresh snapshot, collects the passes
 * it has finished and applies the refills they found due, so the worker itself touches only
 * copies. OnTesselReady has to fetch the models before OnGameInitialized builds the id lists, the
 * applier and the worker from them. OnReset takes it all down again for the next run.
 */
#include "game/meta/time/TimeService.h"

#include "base/containers/Lists.h"
#include "base/object/Global.h"
#include "base/tasks/Scheduler.h"
#include "engine/logging/LiveLogger.h"
#include "engine/loop/Time.h"
#include "game/data/application/GameInitModel.h"
#include "game/data/application/LifetimeModel.h"
#include "game/data/application/TesselStateModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/events/EventModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/time/DateModel.h"
#include "game/data/time/TimeModel.h"
#include "game/helpers/items/ItemHelper.h"

namespace Halberd {

namespace {

/// The next entry of a list that is filled again in place, so that its entries' texts keep their memory.
template <class Entry>
Entry& NextEntry(std::vector<Entry>& entries, size_t& count)
{
    // Reuses an old entry while there is one and grows the list only past its end. The caller must
    // overwrite every field and cut the list to `count` when done.
    if (count == entries.size()) {
        entries.emplace_back();
    }
    return entries[count++];
}

} // namespace

TimeService::TimeService()
    : _timeModel(GetModel<TimeModel>()),
      _lifeTimeModel(GetModel<LifetimeModel>()),
      _itemsModel(GetModel<ItemsConfigModel>())
{
    GetModel<TesselStateModel>()->tesselReady.Bind({this, &TimeService::OnTesselReady});
    GetModel<GameInitModel>()->gameInitialized.Bind({this, &TimeService::OnGameInitialized});
    _lifeTimeModel->sessionStop.Bind({this, &TimeService::OnSessionStopped});
}

bool TimeService::IsEventRefillable(const EventConfig& event)
{
    // The rate has to be above zero, because the refill pass takes a remainder by it.
    return event.payEnergy != EventEnergyCost::FREE && event.refreshRate > 0;
}

void TimeService::Update()
{
    // Comes first, and without need of the Tessel models, since TickClock adds up the delta
    // written here.
    _timeModel->UpdateTimeData(static_cast<float>(Time::RealTime()), Time::Now(), Time::UnscaledNow(), Time::Delta(),
                               Time::UnscaledDelta());
    TickClock();

    // A soft restart takes the context, and with it the models, some frames before it resets this service.
    if (!_serverTimeModel) {
        return;
    }
    if (_refillWorker) {
        RunWorker();
        CollectWorkerResults();
    }
    // Outside the check for the worker: refills collected before the worker was dropped are still
    // applied.
    ApplyRefills();
}

void TimeService::OnReset()
{
    // Destroying the worker waits for its thread to end. The listeners below are unbound while the
    // event model is still held, before the handles are cleared.
    _refillWorker.reset();
    _applier.reset();
    if (_eventModel) {
        _eventModel->eventInfoUpdated.Unbind({this, &TimeService::OnEventDataChanged});
        _eventModel->eventEnergyRefreshed.Unbind({this, &TimeService::OnEventEnergyRefreshed});
    }
    _eventModel = nullptr;
    _playerProgressionModel = nullptr;
    _serverTimeModel = nullptr;
    _elapsedTime = 0;
    _refillableItemIds.clear();
    _refillableEventIds.clear();
}

void TimeService::OnTesselReady()
{
    _serverTimeModel = GetTesselModel<DateModel>(this);
    _eventModel = GetTesselModel<EventModel>(this);
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _eventModel->eventInfoUpdated.Bind({this, &TimeService::OnEventDataChanged});
    _eventModel->eventEnergyRefreshed.Bind({this, &TimeService::OnEventEnergyRefreshed});
}

void TimeService::OnGameInitialized()
{
    if (!GetModel<GameInitModel>()->IsInitialized()) {
        return;
    }
    try {
        StoreRefillableItemIds();
        StoreRefillableEventIds();
        // Refills that an earlier worker queued belong to the run that ended.
        _refillsToApply.clear();
        _applier = std::make_unique<RefillApplier>(_playerProgressionModel, _itemsModel, _eventModel);
        _refillWorker = std::make_unique<RefillWorker>(Global<Scheduler>().isLockStep);
        TakeSnapshot(_snapshot);
        // Published before Start, so that the first pass already has entries to go over.
        _refillWorker->Publish(_snapshot);
        // The worker makes a pass as it starts, so the wait for the next lock-step pulse counts
        // from here.
        _lastPulseTime = Time::RealTime();
        _refillWorker->Start();
        if (Global<Scheduler>().isLockStep) {
            _refillWorker->WaitUntilIdle();
        }
    } catch (const std::exception& exception) {
        LiveLogger::LogError("Error while initializing refillable Items/Events caches.", exception);
    }
}

void TimeService::OnEventDataChanged(bool)
{
    try {
        // Only the list of ids is rebuilt here; the worker learns of the change from the next
        // published snapshot.
        StoreRefillableEventIds();
    } catch (const std::exception& exception) {
        LiveLogger::LogError("Error while trying to refresh refillable Events cache on event data changed.", exception);
    }
}

/// Attempts spent from full start a refill that the worker would learn of only at its next pass, while the screen
/// that spent them shows its countdown now: the clock passes at once, so that the time is there to be shown.
void TimeService::OnEventEnergyRefreshed(uint32_t eventId)
{
    if (!_refillWorker || !_serverTimeModel || _timeModel->HasEventRefill(eventId)) {
        return;
    }
    const Ref<EventConfig>* event = _eventModel->idToEventConfig.Find(eventId);
    if (!event || !IsEventRefillable(**event) || !(*event)->CanBeRefilled(*_serverTimeModel)) {
        return;
    }
    RunPassNow();
    // RefillApplier raises this same signal after an event's refill, so this can run inside the
    // loop of ApplyRefills. Refills collected then join the end of the list which that loop is
    // still emptying.
    CollectWorkerResults();
}

void TimeService::OnSessionStopped(GameStopCause cause)
{
    // A stop for another cause leaves the worker running, until OnReset ends it.
    if (cause == GameStopCause::AppCrashed || cause == GameStopCause::AppClosed) {
        _refillWorker.reset();
    }
}

void TimeService::StoreRefillableItemIds()
{
    _refillableItemIds = _itemsModel->itemRefreshesById.Keys();
}

void TimeService::StoreRefillableEventIds()
{
    _refillableEventIds.clear();
    for (const auto& [eventId, event] : _eventModel->idToEventConfig) {
        if (IsEventRefillable(*event)) {
            _refillableEventIds.push_back(eventId);
        }
    }
}

void TimeService::TickClock()
{
    // One tick a frame at most: after a long frame the rest carries over.
    _elapsedTime += _timeModel->deltaTime;
    if (_elapsedTime > UPDATE_TIME) {
        // Subtracted and not set to zero, to keep the remainder. Were UPDATE_TIME one second, a
        // frame of 2.5 seconds would tick once and leave 1.5, and the next frame would tick again.
        _elapsedTime -= UPDATE_TIME;
        _timeModel->NotifyClockTicked();
    }
}

void TimeService::TakeSnapshot(RefillSnapshot& snapshot) const
{
    snapshot.serverUtcNow = _serverTimeModel->GetCurrentServerUtcDateTime();
    snapshot.playerNow = _serverTimeModel->CurrentPlayerTimeZoneDateTime();

    size_t itemCount = 0;
    for (const uint32_t itemId : _refillableItemIds) {
        const ItemRefreshConfig* rule = _itemsModel->itemRefreshesById.Find(itemId);
        if (!rule) {
            continue;
        }
        ItemRefillSnapshot& item = NextEntry(snapshot.items, itemCount);
        item.itemId = itemId;
        item.quantity = _playerProgressionModel->GetItemQuantity(itemId);
        item.cap = ItemHelper::GetItemCap(*_playerProgressionModel, *_itemsModel, itemId);
        item.regenTimeInSec = rule->RegenTimeInSec();
        if (const std::string* refillDate = _playerProgressionModel->itemIdToRefillDate.Find(itemId)) {
            item.refillDate.assign(*refillDate);
        } else {
            // Cleared by hand, because a reused entry may still hold the date of another item.
            item.refillDate.clear();
        }
    }
    // Cuts off what an earlier, longer snapshot left behind, which the worker would otherwise take
    // for current items.
    snapshot.items.resize(itemCount);

    size_t eventCount = 0;
    for (const uint32_t eventId : _refillableEventIds) {
        // An event that has left the model keeps its end date, in case it comes back.
        const Ref<EventConfig>* event = _eventModel->idToEventConfig.Find(eventId);
        if (!event) {
            continue;
        }
        EventRefillSnapshot& entry = NextEntry(snapshot.events, eventCount);
        entry.eventId = eventId;
        entry.canBeRefilled = (*event)->CanBeRefilled(*_serverTimeModel);
        entry.isTimeZoneGlobal = (*event)->isTimeZoneGlobal;
        entry.startingTime.assign((*event)->startingTime);
        entry.refreshRate = (*event)->refreshRate;
    }
    snapshot.events.resize(eventCount);
}

void TimeService::RunWorker()
{
    // A worker on its own clock only needs fresh snapshots. In lock step it passes when pulsed,
    // which happens below once UPDATE_TIME of real time has gone by; the frames in between publish
    // a snapshot and start nothing.
    if (!Global<Scheduler>().isLockStep || Time::RealTime() - _lastPulseTime < UPDATE_TIME) {
        TakeSnapshot(_snapshot);
        _refillWorker->Publish(_snapshot);
        return;
    }
    // The pass runs while nothing else does, as the sensors' do.
    _lastPulseTime = Time::RealTime();
    RunPassNow();
}

void TimeService::RunPassNow()
{
    TakeSnapshot(_snapshot);
    // Has to come before the pulse, as the pass it asks for reads what was published last. The
    // main thread then waits until that pass has handed its result back, even if another was under
    // way when the pulse came.
    _refillWorker->Publish(_snapshot);
    _refillWorker->Pulse();
    _refillWorker->WaitUntilIdle();
}

void TimeService::CollectWorkerResults()
{
    // Results come oldest first: when several passes are waiting, the newest time left overwrites
    // the earlier ones, while their refills add up.
    for (const RefillPassResult& result : _refillWorker->TakeResults()) {
        for (const auto& [itemId, seconds] : result.itemTimesLeft) {
            _timeModel->SetItemRefillTimeRemaining(itemId, seconds);
        }
        for (const auto& [eventId, seconds] : result.eventTimesLeft) {
            _timeModel->SetEventRefillTimeRemaining(eventId, seconds);
        }
        AddRange(_refillsToApply, result.refills);
    }
}

void TimeService::ApplyRefills()
{
    if (!_applier) {
        return;
    }
    try {
        while (!_refillsToApply.empty()) {
            // Taken off the list before it is applied, so that a refill that throws is not tried
            // again. Those behind it stay queued for the next frame.
            _applier->Apply(RemoveAt(_refillsToApply, 0));
        }
    } catch (const std::exception& exception) {
        LiveLogger::LogError("Error while processing Items/Events refillables on time update.", exception);
    }
}

} // namespace Halberd
