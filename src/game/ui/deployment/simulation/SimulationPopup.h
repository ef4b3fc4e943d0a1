#pragma once

#include "framework/popups/BasePopup.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Halberd {

class CampaignsConfigModel;
class ChapterConfig;
class CurrencyWidget;
class CustomText;
class DateModel;
class EnergyRefreshWidget;
class EventConfig;
class EventMissionConfig;
class EventModel;
class GearsConfigModel;
class HB_TitlePriceButton;
class ItemLocatorModel;
class ItemPoolWidget;
class ItemsConfigModel;
class MissionConfig;
class PlayerProgressionModel;
class RewardModel;
class ScaleMotionTween;
class SimulateContext;
class TeamDeploymentModel;
class TimeModel;

/// Wins an already mastered mission one, three or up to twenty times at once, for its entry and simulation prices, and
/// shows what the runs brought. A request is checked before it is sent; while it is in flight the buttons hide, and
/// they come back with the answer, a refusal or a failure.
class SimulationPopup final : public BasePopup<SimulationPopup>
{
    DECLARE_TYPE(SimulationPopup, BasePopup);

public:
    static constexpr int MIN_NUMBER_AUTOWIN = 1;
    static constexpr int AVERAGE_NUMBER_AUTOWIN = 3;
    static constexpr int MAX_NUMBER_AUTOWIN = 20;

    static void Describe(TypeBuilder<SimulationPopup>& type);

    bool IsSimulating() const { return _isSimulating; }

    /// Uncapped: what the player could afford and is still allowed.
    int GetMaxNumberOfAutoWin() const;
    bool NeedsRemainingAttempts() const;

    void OnSimulateButtonClick(int numberOfClear);

private:
    void Initialize() override;
    void OnDestroy() override;

    void InitButton(HB_TitlePriceButton& button, int count);
    void OnMinClick(int) { OnSimulateButtonClick(MIN_NUMBER_AUTOWIN); }
    void OnAverageClick(int) { OnSimulateButtonClick(AVERAGE_NUMBER_AUTOWIN); }
    void OnMaxClick(int) { OnSimulateButtonClick(_maxNumberAutoWin); }

    void RefreshAll(const Ref<SimulateContext>& context);
    void RefreshMissionTitle();
    void RefreshCurrencyHeaders();
    void RefreshClearButtons();
    void RefreshNbRemainingAttempts();
    void RefreshNotEnough();
    void RefreshRewards();
    void RefreshTimer();

    void OnSimulateMissionEnded(SimulateContext* context);
    /// A refused or failed request: the popup goes back to its choice.
    void OnSimulateFailed();
    void LeaveSimulating();
    void SetButtonsActive(bool isActive);

    bool IsEventContext() const;
    bool IsCampaignContext() const;
    bool IsEventPlayable() const;
    std::string TitleFor(int count) const;
    std::string ItemName(uint32_t itemId) const;
    Ref<Sprite> LoadIcon(const std::string& path) const;
    Ref<Sprite> ItemIcon(uint32_t itemId) const;
    int CampaignAttemptsLeft() const;
    void ShowNotEnough(uint32_t missingCurrency, const std::string& name, Ref<Sprite> icon,
                       const std::string* description);

    Handle<CustomText> _missionName;
    Handle<CustomText> _exponation;
    Handle<CustomText> _numberOfSimulation;
    Handle<ScaleMotionTween> _numberOfSimScale;
    Handle<CustomText> _subtitle;
    Handle<CustomText> _description;
    Handle<CustomText> _remainingAttempts;
    Handle<CustomText> _notEnoughTitle;
    Handle<CustomText> _notEnoughDescription;
    Handle<Image> _notEnoughCurrencyIcon;
    Handle<HB_TitlePriceButton> _clearButtonMin;
    Handle<HB_TitlePriceButton> _clearButtonAvg;
    Handle<HB_TitlePriceButton> _clearButtonMax;
    Handle<EnergyRefreshWidget> _energyWidget;
    Handle<CurrencyWidget> _simCurrencyWidget;
    Handle<CurrencyWidget> _hardCurrencyWidget;
    Handle<ItemPoolWidget> _rewardList;

    Handle<EventModel> _eventModel;
    Handle<CampaignsConfigModel> _campaignsConfigModel;
    Handle<TimeModel> _timeModel;
    Handle<TeamDeploymentModel> _teamDeploymentModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<ItemsConfigModel> _itemsConfigModel;
    Handle<GearsConfigModel> _gearsConfigModel;
    Handle<RewardModel> _rewardModel;
    Handle<ItemLocatorModel> _itemLocatorModel;
    Handle<DateModel> _dateModel;

    Ref<SimulateContext> _currentSimulation;
    Ref<EventMissionConfig> _currentEventMissionConfig;
    Ref<EventConfig> _currentEventConfig;
    Ref<MissionConfig> _currentPveMissionConfig;
    Ref<ChapterConfig> _currentPveChapterConfig;

    int _maxNumberAutoWin = 0;
    int _remainingAttemptsValue = 0;
    int _lastAutoWinDone = 0;
    bool _shouldDisplayReward = false;
    uint32_t _currentMissingCurrency = 0;
    bool _isSimulating = false;
};

} // namespace Halberd
