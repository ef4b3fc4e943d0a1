/*
 * Declares the view of the player's own profile, built on AbstractProfileView with itself as the
 * template argument. Its overrides are of two kinds: life-cycle and refresh steps, and getters
 * that turn model data into the values the base asks for. The private handlers answer model
 * signals, buttons and the portrait popup. They share _selectedGuildUpdated, which
 * CheckRefreshAll() lowers, HandleSelectedGuildUpdate() raises and IsGuildUpdated() reports.
 */
#pragma once

#include "game/ui/profile/AbstractProfileView.h"

namespace Halberd {

class BadgeNotificationModel;
class GuildMemberConfig;
class GuildModel;
class HB_StandardButton;
class PlayerLevelUpUnlockConfig;
class PlayerModel;
class PlayerProfileModel;
class PlayerProgressionModel;
class UnlockableConfig;
class UnlockablesConfigModel;

/// The player's own profile, the screen of the profile state. Beside the overview it has the experience bar, the
/// next unlock, the way to the timeline, and the buttons that change the portrait and the name. It draws itself only
/// while its state is current and the server's profile has come in.
class PlayerProfileView final : public AbstractProfileView<PlayerProfileView>
{
    DECLARE_TYPE(PlayerProfileView, AbstractProfileView);

public:
    static void Describe(TypeBuilder<PlayerProfileView>& type);

    PlayerProfileView();

    /// The first unlock with a preview above `playerLevel`, in the list's order.
    static Ref<PlayerLevelUpUnlockConfig> FindNextContent(const std::vector<Ref<UnlockableConfig>>& configs,
                                                          int playerLevel);

private:
    void OnCreate() override;
    void Initialize() override;
    void OnDestroy() override;

    void ApplicationStateChangedHandler(StateController* fromState, StateController& toState) override;
    bool ready() const override;
    void RefreshAll() override;
    void RefreshGeneralData() override;
    Ref<Sprite> GetPortraiteSprite() const override;
    Ref<Sprite> GetHexaOutlineSprite() const override;
    std::string GetPlayerName() const override;
    std::string GetPlayerHashtag() const override;
    int GetPlayerLevel() const override;
    uint32_t GetFavoriteSoldierId() const override;
    int GetFavoriteSoldierPower() const override;
    bool IsMissionLocked(uint32_t id) const override;
    bool IsMissionComplete(uint32_t id) const override;
    bool IsGuildUpdated() const override { return _selectedGuildUpdated; }
    bool ThereIsNoGuild() const override;
    bool GuildMayHaveRankIcon() const override;
    std::string GetGuildBorderPath() const override;
    std::string GetGuildIconPath() const override;
    GuildRank GetRankInGuild() const override;
    std::string GetGuildName() const override;
    uint32_t GetGuildLeaderboardPlace() const override;
    uint32_t GetGuildTotalMatches() const override;
    uint32_t GetGuildTotalWins() const override;
    std::string GetArenaIconPath() const override;
    uint32_t GetArenaLeaderboardPlace() const override;
    uint32_t GetArenaTotalMatchesCount() const override;
    uint32_t GetArenaTotalWins() const override;
    std::vector<Ref<SoldierProgression>> GetSoldierProgressions() const override;

    // `stateType` is the state being entered. For a type other than the profile state this lowers
    // the guild flag, tries one refresh and stops there, without asking for the guild.
    void CheckRefreshAll(const TypeInfo& stateType);
    void OnChangeUserNameRequested(int);
    void CustomizePortrait();
    void SelectPortraitPopupClosed(IPopup& popup);
    void OpenTimeline(int);
    void HandleSelectedGuildUpdate();
    void DoOnPortraitChanged(bool success);
    void OnUserNameChanged(bool success);
    void ModelStateChanged(Tessel::ModelState state);
    void RefreshUpcomingData();
    // Null when no guild is selected or when the player is not among its members.
    const GuildMemberConfig* FindMeInselectedGuild() const;

    // Exposed as a field by Describe(); it decides which state OpenTimeline() goes to.
    bool IS_TESTING_LEVEL_UP_ENABLED = false;
    // A reference, so the constructor has to bind it and it cannot be turned to another state
    // later.
    const TypeInfo& TARGET_STATE_ID;
    Handle<HB_StandardButton> _buttonCustomizePortrait;
    Handle<HB_StandardButton> buttonCustomizeUsername;
    // Gives the favourite soldier and the match records. Its guild and arena records can be
    // absent, in which case the getters built on them return 0.
    Handle<PlayerProfileModel> _playerProfile;
    Handle<PlayerProgressionModel> _playerProgression;
    Handle<GuildModel> _guild;
    Handle<PvpModel> _pvp;
    Handle<PlayerModel> playerModel;
    // Stays false from CheckRefreshAll() until the selected guild is reported; for a player
    // without a guild it is raised within the same call.
    bool _selectedGuildUpdated = false;
    Handle<UnlockablesConfigModel> _unlockableModel;
    Handle<BadgeNotificationModel> _badgeModel;
    bool _isFollowingProfileModel = false;
};

} // namespace Halberd
