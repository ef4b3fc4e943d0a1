#include "game/meta/time/TimeService.h"

#include "base/containers/Lists.h"
#include "base/object/Global.h"
#include "base/tasks/Scheduler.h"
#include "engine/loop/Time.h"
#include "framework/logging/LiveLogger.h"
#include "game/data/application/GameInitModel.h"
#include "game/data/application/LifetimeModel.h"
#include "game/data/application/TesselStateModel.h"
#include "game/data/events/EventModel.h"
#include "game/data/items/ItemsConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/time/DateModel.h"
#include "game/data/time/TimeModel.h"
#include "game/helpers/items/ItemHelper.h"
#include "game/net/bridge/TesselBridge.h"

namespace Halberd {

TimeService::TimeService()
    : _timeModel(GetModel<TimeModel>()),
      _lifeTimeModel(GetModel<LifetimeModel>()),
      _itemsModel(GetModel<ItemsConfigModel>())
{
    GetModel<TesselStateModel>()->tesselReady.Add({this, &TimeService::OnTesselReady});
    GetModel<GameInitModel>()->gameInitialized.Add({this, &TimeService::OnGameInitialized});
    _lifeTimeModel->sessionStop.Bind({this, &TimeService::OnSessionStopped});
}

bool TimeService::IsEventRefillable(const EventConfig& event)
{
    return event.payEnergy != EventEnergyCost::FREE && event.refreshRate > 0;
}

void TimeService::Update()
{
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
    ApplyRefills();
}

void TimeService::OnReset()
{
    _refillWorker.reset();
    _applier.reset();
    if (_eventModel) {
        _eventModel->eventInfoUpdated.Unbind({this, &TimeService::OnEventDataChanged});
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
        _refillWorker->Publish(TakeSnapshot());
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
        StoreRefillableEventIds();
    } catch (const std::exception& exception) {
        LiveLogger::LogError("Error while trying to refresh refillable Events cache on event data changed.", exception);
    }
}

void TimeService::OnSessionStopped(GameStopCause cause)
{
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
        _elapsedTime -= UPDATE_TIME;
        _timeModel->NotifyClockTicked();
    }
}

RefillSnapshot TimeService::TakeSnapshot() const
{
    RefillSnapshot snapshot{
        .serverUtcNow = _serverTimeModel->GetCurrentServerUtcDateTime(),
        .playerNow = _serverTimeModel->CurrentPlayerTimeZoneDateTime(),
    };
    for (const uint32_t itemId : _refillableItemIds) {
        const ItemRefreshConfig* rule = _itemsModel->itemRefreshesById.Find(itemId);
        if (!rule) {
            continue;
        }
        snapshot.items.push_back({
            .itemId = itemId,
            .quantity = _playerProgressionModel->GetItemQuantity(itemId),
            .cap = ItemHelper::GetItemCap(*_playerProgressionModel, *_itemsModel, itemId),
            .regenTimeInSec = rule->RegenTimeInSec(),
            .refillDate = _playerProgressionModel->itemIdToRefillDate.GetOr(itemId, ""),
        });
    }
    for (const uint32_t eventId : _refillableEventIds) {
        // An event that has left the model keeps its end date, in case it comes back.
        const Ref<EventConfig>* event = _eventModel->idToEventConfig.Find(eventId);
        if (!event) {
            continue;
        }
        snapshot.events.push_back({
            .eventId = eventId,
            .canBeRefilled = (*event)->CanBeRefilled(*_serverTimeModel),
            .isTimeZoneGlobal = (*event)->isTimeZoneGlobal,
            .startingTime = (*event)->startingTime,
            .refreshRate = (*event)->refreshRate,
        });
    }
    return snapshot;
}

void TimeService::RunWorker()
{
    _refillWorker->Publish(TakeSnapshot());
    if (!Global<Scheduler>().isLockStep || Time::RealTime() - _lastPulseTime < UPDATE_TIME) {
        return;
    }
    // The pass runs while nothing else does, as the sensors' do.
    _lastPulseTime = Time::RealTime();
    _refillWorker->Pulse();
    _refillWorker->WaitUntilIdle();
}

void TimeService::CollectWorkerResults()
{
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
            _applier->Apply(RemoveAt(_refillsToApply, 0));
        }
    } catch (const std::exception& exception) {
        LiveLogger::LogError("Error while processing Items/Events refillables on time update.", exception);
    }
}

} // namespace Halberd
