#pragma once

#include "game/data/ui/ButtonStateEnum.h"
#include "game/ui/pvp/AbstractPvpView.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Vantor {
class StateController;
} // namespace Vantor

namespace Halberd {

class ApplicationStateProxyService;
class ConstantsConfigModel;
class DoubleTitleHeaderWidget;
class GachaLinkWidget;
class BasicHeaderWidget;
class GearsConfigModel;
class HB_BasicPriceButton;
class HB_LoadingButton;
class HB_StandardButton;
class ItemsConfigModel;
class KPITrackingService;
class PlayerPortraitWidget;
class PlayerSessionModel;
class PvpHubOrdinaryBoxWidget;
class PvpHubSeasonObjectiveProgressWidget;
class PvpHubSeasonProgressLine;
class StoreModel;

/// The solo PvP hub, the screen of SoloPVPMainState: the season and its time left, the progress line of the ranks with
/// the best players at its end, the player's place, the daily bonus mission, the two season objectives, and the ways to
/// the leaderboards and to a fight. It lives in its scene and shows itself while its state is current.
class PvpHubView final : public AbstractPvpView<PvpHubView>
{
    DECLARE_TYPE(PvpHubView, AbstractPvpView);

public:
    static void Describe(TypeBuilder<PvpHubView>& type);

    static constexpr ButtonStateEnum BUTTON_LOCK_STATE = ButtonStateEnum::LOCK;
    static constexpr ButtonStateEnum BUTTON_NORMAL_STATE = ButtonStateEnum::NORMAL;
    static constexpr const char* LEADERBOARD_POSITION_FORMAT = "#{0}";
    static constexpr const char* DEFAULT_FALLBACK_IMAGE_PATH = "UI/AbilityIcons/Actives/AbilityIconActiveGeneric";

    /// LOADING while the board is asked for, else NORMAL when it is valid, else LOCK.
    static ButtonStateEnum GetLeaderboardButtonState(const SoloPvpLeaderboard& leaderboard);

    bool IsPvpUnlocked() const;
    bool CanDeploy() const;

    /// An offer without an end date has ended too.
    bool IsGachaExpired(const std::string& date) const;

private:
    void OnCreate() override;
    void Initialize() override;
    void OnDestroy() override;
    bool IsLoading() const override;
    std::string GetLeaderboardCode() const override;
    void TryRefreshAll() override;
    void RefreshAll() override;

    Task<> SetUp();
    void ApplicationStateChangedHandler(StateController* from, StateController& to);
    void CheckViewActivate(const StateController* state);
    void BindListeners();
    void UnbindListeners();
    void OnInfoUpdated(bool hasBeenResync);
    void OnStoreStateChanged(Tessel::ModelState state);
    void OnItemQuantityChanged(uint32_t itemId, int quantity);

    void Load();
    void LoadEliteData();
    void LoadTop3ElitePlayers();
    std::string EliteCode() const;
    ButtonStateEnum GetEliteLeaderboardButtonState();
    void TryAddCurrencyToHeader();

    void RefreshTitle();
    void RefreshBackground();
    void RefreshProgressLine();
    void RefreshGacha();
    std::string RewardIconPath(const PvpRank& rank);
    void RefreshBonusPointsObjectives();
    void RefreshLeaderboardButton();
    void RefreshLeaderboardPosition();
    void RefreshPlayerPortrait();
    void RefreshBonusMission();
    void RefreshDeployButton();
    void RefreshTimer();

    void ShowLeaderboard(int state);
    void OpenEliteLeaderboard(int state);
    void OpenSeasonLeaderboard(int state);
    void GoToMilestoneRewardPopup(PvpRank& rank);
    void Deploy(int state);
    void ShowNotEnoughEnergyFloatingText(int state);

    Handle<SceneObject> _contentRoot;
    Handle<DoubleTitleHeaderWidget> _title;
    Handle<PvpHubOrdinaryBoxWidget> _ordinaryBox;
    std::vector<Handle<PvpHubSeasonObjectiveProgressWidget>> _seasonObjectives;
    Handle<HB_LoadingButton> _buttonLeaderboards;
    /// Opens the season's rewards and the elite's board.
    Handle<HB_StandardButton> _buttonSeason;
    Handle<HB_BasicPriceButton> _buttonDeploy;
    Handle<BasicHeaderWidget> _leaderboardPosition;
    Handle<PvpHubSeasonProgressLine> _progressLine;
    Handle<Image> _background;
    Handle<SceneObject> _backgroundObject;
    Handle<PlayerPortraitWidget> _playerPortrait;
    Handle<GachaLinkWidget> _gachaLinkWidget;

    Handle<ItemsConfigModel> itemsModel;
    Handle<GearsConfigModel> gearsConfigModel;
    Handle<ConstantsConfigModel> constantModel;
    Handle<PlayerSessionModel> playerSessionModel;
    Handle<StoreModel> storeModel;
    Handle<ApplicationStateProxyService> stateProxyService;
    Handle<KPITrackingService> kPITrackingService;
};

} // namespace Halberd
