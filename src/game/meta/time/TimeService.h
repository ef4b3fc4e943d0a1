#pragma once

#include "framework/game/Service.h"
#include "game/meta/time/RefillApplier.h"
#include "game/meta/time/RefillWorker.h"

#include <memory>

namespace Halberd {

class DateModel;
class EventConfig;
class EventModel;
class ItemsConfigModel;
class LifetimeModel;
class PlayerProgressionModel;
class TimeModel;
enum class GameStopCause;

/// The game's clock. Every frame it copies the engine's times into the TimeModel, ticks the one-second clock that
/// every countdown follows, and applies the refills that have come due. A worker thread of its own decides, once a
/// second, which energies and event attempts are due; it sees the models only through the snapshots published here.
class TimeService final : public RuntimeService
{
    DECLARE_TYPE(TimeService, RuntimeService);

public:
    /// Seconds of game time between two ticks of the clock.
    static constexpr float UPDATE_TIME = 1.0f;

    TimeService();

    static bool IsEventRefillable(const EventConfig& event);

private:
    void Update() override;
    void OnReset() override;

    void OnTesselReady();
    void OnGameInitialized();
    void OnEventDataChanged(bool);
    void OnEventEnergyRefreshed(uint32_t eventId);
    void OnSessionStopped(GameStopCause cause);

    void StoreRefillableItemIds();
    void StoreRefillableEventIds();

    void TickClock();
    /// Fills in the memory of the snapshot taken before.
    void TakeSnapshot(RefillSnapshot& snapshot) const;
    void RunWorker();
    /// One pass over the models as they stand, waited for.
    void RunPassNow();
    void CollectWorkerResults();
    void ApplyRefills();

    Handle<TimeModel> _timeModel;
    Handle<LifetimeModel> _lifeTimeModel;
    Handle<ItemsConfigModel> _itemsModel;
    Handle<DateModel> _serverTimeModel;
    Handle<EventModel> _eventModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;

    float _elapsedTime = 0;
    std::vector<uint32_t> _refillableItemIds;
    std::vector<uint32_t> _refillableEventIds;
    std::unique_ptr<RefillWorker> _refillWorker;
    /// Published every frame, and handed back by the worker to be filled again.
    RefillSnapshot _snapshot;
    /// Real time of the last pass that this thread asked for, in lock step.
    double _lastPulseTime = 0;
    std::vector<RefillContext> _refillsToApply;
    std::unique_ptr<RefillApplier> _applier;
};

} // namespace Halberd
