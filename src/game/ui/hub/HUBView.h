#pragma once

#include "game/net/bridge/VantorComplientView.h"

namespace Vantor {
class StateController;
}

namespace Halberd {

class ApplicationStateProxyService;
class BadgeNotificationModel;
class CheckSoldierUpgradeService;
class DateModel;
class HB_StandardButton;
class HB_StandardIconButton;
class KPITrackingService;
class LocalizationModel;
class ObjectiveModel;
class ObjectivesConfigModel;
class PlayerModel;
class PlayerProgressionModel;
class PlayerSessionModel;
class StoreModel;
struct CultureInfoEx;

/// The home screen: the ways to the soldiers, the activities, the timeline, the daily rewards, the inbox, the message
/// of the day and the community's pages. Each arrival in the hub also forgets where the other screens were.
class HUBView final : public VantorComplientView
{
    DECLARE_TYPE(HUBView, VantorComplientView);

public:
    static void Describe(TypeBuilder<HUBView>& type);

    /// What the survey page is told of the player: the public id that the player sees in the settings.
    static std::string SurveyURL(const std::string& publicPlayerId);

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void InitButtons();
    void InitIconButton(HB_StandardIconButton& button, void (HUBView::*onClick)(int));
    void RefreshButtonTitles();
    void CheckState(const StateController* state);
    void ResetNavigation();
    void Refresh();
    void RefreshObjectiveButton();
    void ApplicationStateChangedHandler(StateController* fromState, StateController& toState);
    void OnLocalizationUpdated(const CultureInfoEx& culture);

    void OnSoldiersClicked(int);
    void OnObjectivesClicked(int);
    void OnCommunityClicked(int);
    void OnSurveyClicked(int);
    void OnTimelineClicked(int);
    void OnDailyRewardClicked(int);
    void OnMailBoxClicked(int);
    void OnMOTDClicked(int);

    Handle<SceneObject> _root;
    Handle<HB_StandardButton> _soldierButton;
    Handle<HB_StandardButton> _objectiveButton;
    Handle<HB_StandardIconButton> _communityButton;
    Handle<HB_StandardIconButton> surveyButton;
    Handle<HB_StandardIconButton> _timelineButton;
    Handle<HB_StandardIconButton> _dailyRewardButton;
    Handle<HB_StandardIconButton> _mailBoxButton;
    Handle<HB_StandardIconButton> _MOTDButton;

    Handle<KPITrackingService> _trackingService;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<PlayerSessionModel> _playerSessionModel;
    Handle<StoreModel> _storeModel;
    Handle<ApplicationStateProxyService> _stateProxyService;
    Handle<CheckSoldierUpgradeService> _checkSoldierUpgradeService;
    Handle<DateModel> _dateModel;
    Handle<ObjectiveModel> _objectiveModel;
    Handle<BadgeNotificationModel> _badgeNotificationModel;
    Handle<LocalizationModel> _localizationModel;
    Handle<ObjectivesConfigModel> _objectivesConfigModel;
    Handle<PlayerModel> _playerModel;
};

} // namespace Halberd
