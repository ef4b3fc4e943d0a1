#pragma once

#include "base/tasks/Task.h"
#include "framework/popups/BasePopup.h"

namespace Engine {
class GridLayoutGroup;
class Image;
class ScrollView;
} // namespace Engine

namespace Halberd {

class CalendarTilePoolWidget;
class CustomText;
class DailyLoginModel;
class DailyLoginRewardsConfigModel;
class DoubleTitleHeaderWidget;
class GearsConfigModel;
class HB_StandardButton;
class ItemsConfigModel;
class LifetimeLoginRewardsConfigModel;
class LootTablesConfigModel;
class PlayerProgressionModel;
class PopupCloseButtonComponent;

/// The login rewards: this month's calendar, one tile per day with a login, and the lifetime tier that the count of
/// login days leads to. Each has its claim; once nothing is left to claim the popup closes by itself. The first showing
/// in a run that has a reward waiting cannot be closed without claiming.
class DailyRewardPopup final : public Vantor::BasePopup<DailyRewardPopup>
{
    DECLARE_TYPE(DailyRewardPopup, BasePopup);

public:
    static void Describe(TypeBuilder<DailyRewardPopup>& type);

    /// Seconds between the last claim and the popup's closing.
    static constexpr float CLOSE_DELAY = 0.9f;

    int Priority() const override { return Vantor::PopupPriority::MID; }
    bool IsClosable() const override { return _isClosable; }

    void OnDailyRewardButtonClicked(int = 0);
    void OnLifeTimeClaimButtonClicked(int = 0);

private:
    void Initialize() override;
    void InitClaimButton(HB_StandardButton& button, void (DailyRewardPopup::*handler)(int));

    void RefreshHeader();
    void RefreshLifetimePanel();
    void RefreshCalendar();
    void SetCurrentRewardVisible();
    bool HasClaimable(int dailyLoginType) const;
    void Claim(int dailyLoginType, HB_StandardButton& button, std::string_view animationEvent);
    Task<> CloseAfterDelay();

    Handle<DoubleTitleHeaderWidget> _header;
    Handle<CustomText> _daysLeftText;
    Handle<CustomText> _lifeTimeRewardAmountText;
    Handle<CustomText> _lifeTimeCurrentCompletionText;
    Handle<CustomText> _lifeTimeDescriptionText;
    Handle<CustomText> _lifeTimeGoalCompletionText;
    Handle<Image> _lifeTimeCompletionGauge;
    Handle<Image> _lifeTimeReward;
    Handle<HB_StandardButton> _lifeTimeClaimButton;
    Handle<HB_StandardButton> _dailyRewardClaimButton;
    Handle<CustomText> _resetCounter;
    Handle<ScrollView> _scrollrect;
    Handle<CalendarTilePoolWidget> _calendarTilePoolWidget;
    Handle<PopupCloseButtonComponent> _closeButton;

    Handle<GridLayoutGroup> _gridLayout;
    Handle<LifetimeLoginRewardsConfigModel> _lifetimeRewardsModel;
    Handle<DailyLoginRewardsConfigModel> _dailyRewardsModel;
    Handle<ItemsConfigModel> _itemsModel;
    Handle<GearsConfigModel> _gearsModel;
    Handle<LootTablesConfigModel> _lootTablesModel;
    Handle<PlayerProgressionModel> _progressionModel;
    Handle<DailyLoginModel> _dailyLoginModel;
    bool _isClosable = true;
};

} // namespace Halberd
