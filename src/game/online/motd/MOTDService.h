#pragma once

#include "game/net/bridge/VantorComplientService.h"

namespace Halberd {

class DateModel;
class EventModel;
class MOTDItemConfig;
class MOTDModel;
class PlayerProgressionModel;
class StoreModel;

/// Decides whether the message-of-the-day popup opens by itself today, and which messages the player may still see.
/// The day that the popup was last closed, and each message's views, are kept in the device's preferences.
class MOTDService final : public VantorComplientService
{
    DECLARE_TYPE(MOTDService, VantorComplientService);

public:
    /// An expired message may be viewed this many times less.
    static constexpr int EXPIRED_VIEWS_REDUCTION = 5;

    /// Worked out once a run, so a new day makes the popup due only after a restart.
    bool IsMOTDAutoOpeningAvailableToday() const { return _isMOTDAutoOpeningAvailableToday; }
    bool IsExpired() const { return !_isMOTDAutoOpeningAvailableToday; }

    void MOTDClosed();
    bool IsViewable(const MOTDItemConfig& config);
    void IncrementViewsCounter(const MOTDItemConfig& config);

    /// Whole days since 1970 on the device's clock, as they were at the first call of the run.
    int GetCurrentDayNumber();
    int GetConfigMaxViews(const MOTDItemConfig& config) const;
    bool IsConfigExpired(const MOTDItemConfig& config) const;

private:
    void OnCustomTesselReady() override;
    void OnCustomGameInitialized() override;
    void InitProperties();
    bool IsEventStarted(const std::string& eventId) const;

    bool _isMOTDAutoOpeningAvailableToday = false;
    int _currentDayNumber = -1;
    std::optional<std::string> _playerPrefsKey;

    Handle<PlayerProgressionModel> _progressionModel;
    Handle<DateModel> _dateModel;
    Handle<StoreModel> _storeModel;
    Handle<EventModel> _eventModel;
    Handle<MOTDModel> _motdModel;
};

} // namespace Halberd
