/*
 * Fills the overview panel with the player's own data, read from the profile, progression, guild,
 * arena and player models. Initialize() fetches the models, binds their signals and runs
 * CheckRefreshAll(), which ApplicationStateChangedHandler() runs again. Two things can arrive
 * late: the profile model turning READY, which ModelStateChanged() answers with another
 * TryRefreshAll(), and the selected guild, which raises _selectedGuildUpdated and redraws the
 * guild part alone. The getters are overrides that supply the base class with values. OnDestroy()
 * takes the model bindings off again, so that no model calls a destroyed view.
 */
#include "game/ui/profile/PlayerProfileView.h"

#include "base/text/Strings.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/GameParts.h"
#include "framework/states/StateMachine.h"
#include "game/data/badges/BadgeNotificationModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/campaigns/MissionObjective.h"
#include "game/data/guild/GuildConfig.h"
#include "game/data/guild/GuildMemberConfig.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/war/GuildPvpSeasonConfig.h"
#include "game/data/guild/war/GuildPvpSeasonInfoConfig.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/player/PlayerModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/profiles/ProfileModels.h"
#include "game/data/pvp/PvpModel.h"
#include "game/data/pvp/PvpRank.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/unlockables/PlayerLevelUpUnlockConfig.h"
#include "game/data/unlockables/UnlockablesConfigModel.h"
#include "game/flow/events/GuildEvents.h"
#include "game/flow/states/HubStates.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/paths/PathHelper.h"
#include "game/helpers/paths/PortraitHelper.h"
#include "game/helpers/pvp/PvpHelper.h"
#include "game/helpers/text/PlayerNames.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/widgets/BadgeNotificationWidget.h"
#include "game/meta/player-name/PlayerNameCommands.h"
#include "game/ui/profile/PlayerProfileOverviewWidget.h"
#include "game/ui/profile/ProfileStatsWidgets.h"
#include "game/ui/profile/SelectPortraitPopup.h"

#include <fmt/format.h>

namespace Halberd {
void PlayerProfileView::Describe(TypeBuilder<PlayerProfileView>& type)
{
    type.Field("IS_TESTING_LEVEL_UP_ENABLED", &Self::IS_TESTING_LEVEL_UP_ENABLED);
    type.Field("buttonCustomizePortrait", &Self::_buttonCustomizePortrait).Required();
    type.Field("buttonCustomizeUsername", &Self::buttonCustomizeUsername).Required();
}

PlayerProfileView::PlayerProfileView() : TARGET_STATE_ID(TypeOf<PlayerProfileState>()) {}

Ref<PlayerLevelUpUnlockConfig> PlayerProfileView::FindNextContent(const std::vector<Ref<UnlockableConfig>>& configs,
                                                                  int playerLevel)
{
    for (const Ref<UnlockableConfig>& config : configs) {
        // Strictly above: with previews at 5, 10 and 12, a player at level 10 gets 12, since 10 >
        // 10 fails. The first match wins, so the nearest level comes out only if the list is in
        // ascending order.
        if (config->hasPreview && config->value > playerLevel) {
            return Cast<PlayerLevelUpUnlockConfig>(config);
        }
    }
    return nullptr;
}

void PlayerProfileView::OnCreate()
{
    Super::OnCreate();
    _root->SetActive(true);
    Initialize();
}

void PlayerProfileView::Initialize()
{
    Super::Initialize();
    // The models must be in place before the bindings, the badge and CheckRefreshAll() below,
    // which use them.
    _playerProfile = GetTesselModel<PlayerProfileModel>(this);
    _playerProgression = GetTesselModel<PlayerProgressionModel>(this);
    _guild = GetModel<GuildModel>();
    playerModel = GetModel<PlayerModel>();
    _pvp = GetModel<PvpModel>();
    _unlockableModel = GetModel<UnlockablesConfigModel>();
    _badgeModel = GetModel<BadgeNotificationModel>();

    _guild->selectedGuildUpdated.Bind({this, &Self::HandleSelectedGuildUpdate});
    // Unbinding first means that a second run of Initialize() would not leave two calls for one
    // name change.
    playerModel->usernameChanged.Unbind({this, &Self::OnUserNameChanged});
    playerModel->usernameChanged.Bind({this, &Self::OnUserNameChanged});
    _playerProgression->portraitChanged.Bind({this, &Self::DoOnPortraitChanged});

    _buttonCustomizePortrait->InitButton();
    _buttonCustomizePortrait->SetState(ButtonStateEnum::NORMAL,
                                       {.callback = {this, [this](int) { CustomizePortrait(); }}});
    _buttonCustomizePortrait->BadgeNotification().Init(_badgeModel);
    buttonCustomizeUsername->Owner().SetActive(true);
    buttonCustomizeUsername->InitButton();
    buttonCustomizeUsername->SetState(ButtonStateEnum::NORMAL, {.callback = {this, &Self::OnChangeUserNameRequested}});
    buttonCustomizeUsername->ChangeState(ButtonStateEnum::NORMAL);

    // Passes the target type itself rather than the current state's, so the type test succeeds and
    // the guild request goes out at once. ready() still looks at the real current state.
    CheckRefreshAll(TARGET_STATE_ID);
    _overview->SetTimeline({this, &Self::OpenTimeline});
}

void PlayerProfileView::OnDestroy()
{
    Super::OnDestroy();
    // A handle is empty if Initialize() did not get to fill it, hence the tests.
    if (_guild) {
        _guild->selectedGuildUpdated.UnbindAll(this);
    }
    if (_playerProgression) {
        _playerProgression->portraitChanged.UnbindAll(this);
    }
    if (_playerProfile) {
        _playerProfile->stateChanged.UnbindAll(this);
    }
    if (buttonCustomizeUsername) {
        buttonCustomizeUsername->ClearStates();
    }
    if (playerModel) {
        playerModel->usernameChanged.Unbind({this, &Self::OnUserNameChanged});
    }
}

void PlayerProfileView::ApplicationStateChangedHandler(StateController*, StateController& toState)
{
    CheckRefreshAll(toState.GetType());
}

bool PlayerProfileView::ready() const
{
    const Handle<StateController> state = StateMachine().CurrentState();
    // `state` is tested first, as there may be no current state to ask. A model in any state but
    // READY fails here, and ModelStateChanged() tries again when that state moves on.
    return state && state->Is<PlayerProfileState>() && _playerProfile->State() == Tessel::ModelState::READY;
}

void PlayerProfileView::CheckRefreshAll(const TypeInfo& stateType)
{
    // Lowered whichever state is entered, so that IsGuildUpdated() answers false until the guild
    // for this round is in.
    _selectedGuildUpdated = false;
    TryRefreshAll();
    if (!stateType.IsA(TARGET_STATE_ID)) {
        return;
    }
    _playerProfile->stateChanged.Bind({this, &Self::ModelStateChanged});
    // With a guild, the loading look goes up before the request is sent, so it cannot cover an
    // answer that comes promptly; HandleSelectedGuildUpdate(), bound to selectedGuildUpdated, ends
    // the wait. Without a guild there is nothing to wait for, so the handler is called directly.
    if (const Ref<GuildConfig>& ownGuild = _guild->ownGuild) {
        _overview->Guild().SetLoadingGuild();
        DispatchTessel(this, New<GuildReferenceNetworkEvent>(GuildReferenceNetworkEvent::GET_GUILD_INFO, ownGuild->id));
    } else {
        HandleSelectedGuildUpdate();
    }
    // Tries again now that the guild part is either loading or marked as updated. A profile model
    // that is READY already may send no further stateChanged to prompt it.
    TryRefreshAll();
}

void PlayerProfileView::RefreshAll()
{
    Super::RefreshAll();
    RefreshUpcomingData();
    // Last on purpose: the base's values and the next unlock are written first, so the panel does
    // not appear with old ones.
    _overview->Show();
}

void PlayerProfileView::RefreshGeneralData()
{
    Super::RefreshGeneralData();
    const PlayerProgressionModel& player = *_playerProgression;
    // The target belongs to the current level: at level 7 the bar runs from playerXp towards
    // LevelUpThreshold(7).
    _overview->SetExperienceProgress(player.playerXp, player.LevelUpThreshold(player.playerLevel));
}

Ref<Sprite> PlayerProfileView::GetPortraiteSprite() const
{
    return PortraitHelper::LoadPortrait(_playerProgression->portrait);
}

Ref<Sprite> PlayerProfileView::GetHexaOutlineSprite() const
{
    const PvpModel& pvp = *pvpModel;
    // The outline is worked out from the ranking points and the list of ranks, whereas the arena
    // icon comes from _pvp->currentRank.
    return Assets().Load<Sprite>(
        PvpHelper::GetRankBorderPathFromRankingPoints(pvp.rankingPoints, pvp.ranks, GameMode::PVP));
}

std::string PlayerProfileView::GetPlayerName() const
{
    return playerModel->username;
}

std::string PlayerProfileView::GetPlayerHashtag() const
{
    return PlayerNames::Number(playerModel->hashtag);
}

int PlayerProfileView::GetPlayerLevel() const
{
    return _playerProgression->playerLevel;
}

uint32_t PlayerProfileView::GetFavoriteSoldierId() const
{
    return _playerProfile->favoriteSoldier;
}

int PlayerProfileView::GetFavoriteSoldierPower() const
{
    const Ref<SoldierProgression> soldier =
        _playerProgression->soldierIdToSoldierProgression.GetOr(GetFavoriteSoldierId(), nullptr);
    // A favourite without a progression entry has power 0.
    return soldier ? soldier->power : 0;
}

bool PlayerProfileView::IsMissionLocked(uint32_t id) const
{
    // The mission id is used directly as an UnlockableType value, so the two numberings have to
    // stay aligned.
    return !_playerProgression->HasPlayerUnlockable(static_cast<UnlockableType>(id));
}

bool PlayerProfileView::IsMissionComplete(uint32_t id) const
{
    // A mission without an entry reads as 0. Only a value equal to ALL counts, so a mission with
    // some objectives met is still incomplete.
    return _playerProgression->missionIdToObjectives.GetOr(id, 0) == MissionObjective::ALL;
}

bool PlayerProfileView::ThereIsNoGuild() const
{
    return !_guild->ownGuild;
}

bool PlayerProfileView::GuildMayHaveRankIcon() const
{
    const GuildModel& guild = *_guild;
    // Tests each link that GetGuildBorderPath() follows without checks of its own, so this must be
    // true before that is called. The order matters too: selectedGuild has to be non-null before
    // its season is read.
    return guild.ownGuild && guild.selectedGuild && guild.selectedGuild->season && guild.seasonInfo &&
           !guild.seasonInfo->ranks.empty();
}

std::string PlayerProfileView::GetGuildBorderPath() const
{
    const GuildModel& guild = *_guild;
    return PvpHelper::GetRankBorderPathFromRankingPoints(guild.selectedGuild->season->trophies, guild.seasonInfo->ranks,
                                                         GameMode::GUILD_PVP);
}

std::string PlayerProfileView::GetGuildIconPath() const
{
    // Needs a selectedGuild, as GetGuildName() does; having an ownGuild alone is not enough, since
    // the selected one may still be on its way.
    return PathHelper::GUILD_ICON_PATH + _guild->selectedGuild->icon;
}

/// A player whom the guild's list leaves out counts as its newest recruit.
GuildRank PlayerProfileView::GetRankInGuild() const
{
    // Also RECRUIT while no guild is selected, because the lookup gives null then too.
    const GuildMemberConfig* me = FindMeInselectedGuild();
    return me ? me->rank : GuildRank::RECRUIT;
}

const GuildMemberConfig* PlayerProfileView::FindMeInselectedGuild() const
{
    const Ref<GuildConfig>& selected = _guild->selectedGuild;
    if (!selected) {
        return nullptr;
    }
    // Members are keyed by the player's progression id. The result is a plain pointer that keeps
    // nothing alive, so use it at once rather than store it.
    return selected->members.GetOr(_playerProgression->id, nullptr).Get();
}

std::string PlayerProfileView::GetGuildName() const
{
    return _guild->selectedGuild->name;
}

uint32_t PlayerProfileView::GetGuildLeaderboardPlace() const
{
    // 0 means no place, and the stats widget prints the NO_RANK text for it instead of "#0". A
    // profile without a guild record gives the same 0, as do the two counts below.
    return _playerProfile->guild ? _playerProfile->guild->bestLeaderboardPlace : 0;
}

uint32_t PlayerProfileView::GetGuildTotalMatches() const
{
    return _playerProfile->guild ? _playerProfile->guild->totalMatch : 0;
}

uint32_t PlayerProfileView::GetGuildTotalWins() const
{
    return _playerProfile->guild ? _playerProfile->guild->winMatch : 0;
}

std::string PlayerProfileView::GetArenaIconPath() const
{
    return _pvp->currentRank->GetIconPath(GameMode::PVP, true);
}

uint32_t PlayerProfileView::GetArenaLeaderboardPlace() const
{
    // This is leaderboardPlace, while the guild's counterpart reads bestLeaderboardPlace. A
    // profile without an arena record gives 0 here and in the two counts below.
    return _playerProfile->arena ? _playerProfile->arena->leaderboardPlace : 0;
}

uint32_t PlayerProfileView::GetArenaTotalMatchesCount() const
{
    return _playerProfile->arena ? _playerProfile->arena->totalMatch : 0;
}

uint32_t PlayerProfileView::GetArenaTotalWins() const
{
    return _playerProfile->arena ? _playerProfile->arena->winMatch : 0;
}

std::vector<Ref<SoldierProgression>> PlayerProfileView::GetSoldierProgressions() const
{
    // Built afresh on each call, in the map's own iteration order; a caller that needs another
    // order has to sort it.
    std::vector<Ref<SoldierProgression>> progressions;
    for (const auto& [soldierId, progression] : _playerProgression->soldierIdToSoldierProgression) {
        progressions.push_back(progression);
    }
    return progressions;
}

void PlayerProfileView::OnChangeUserNameRequested(int)
{
    Dispatch(EditPlayerNameCommand());
}

void PlayerProfileView::CustomizePortrait()
{
    // The handler is added to this one popup, and SelectPortraitPopupClosed() removes it from the
    // popup that closed. A changed portrait is reported through portraitChanged, not through here.
    SelectPortraitPopup::Open()->closed.Add({this, &Self::SelectPortraitPopupClosed});
}

void PlayerProfileView::SelectPortraitPopupClosed(IPopup& popup)
{
    popup.closed.Remove({this, &Self::SelectPortraitPopupClosed});
}

void PlayerProfileView::OpenTimeline(int)
{
    // The flag is false unless the described field sets it, so by default the button leads to
    // TimelineState.
    if (IS_TESTING_LEVEL_UP_ENABLED) {
        StateMachine().ChangeState<PlayerLevelUpState>();
    } else {
        StateMachine().SetState<TimelineState>();
    }
}

void PlayerProfileView::HandleSelectedGuildUpdate()
{
    // Raised before the redraw, so that IsGuildUpdated() already answers true while the guild part
    // is drawn.
    _selectedGuildUpdated = true;
    RefreshGuildPart();
}

void PlayerProfileView::DoOnPortraitChanged(bool success)
{
    // Only the avatar is redrawn, and a failed change leaves the present picture alone.
    if (success) {
        _overview->SetAvatar(GetPortraiteSprite());
    }
}

void PlayerProfileView::OnUserNameChanged(bool success)
{
    if (success) {
        _overview->SetPlayerName(GetPlayerName(), GetPlayerHashtag());
    }
}

void PlayerProfileView::ModelStateChanged(Tessel::ModelState)
{
    // The new state is not looked at here, since ready() reads it from the model.
    TryRefreshAll();
}

void PlayerProfileView::RefreshUpcomingData()
{
    // Find() gives null when nothing is listed under the player level. That case and a list with
    // nothing above the level both end in the LEVEL_MAX_REACHED text.
    const auto* configs = _unlockableModel->unlockablesByUpgradeMetric.Find(UpgradeMetric::PLAYER_LEVEL);
    const Ref<PlayerLevelUpUnlockConfig> next =
        configs ? FindNextContent(*configs, _playerProgression->playerLevel) : nullptr;
    if (!next) {
        _overview->SetUpcomingContent("LEVEL_MAX_REACHED"_key.Get());
        return;
    }
    std::string name = Localization::Get(next->name);
    Ref<Sprite> image;
    // A TIER_1 unlock is shown by words alone: subName goes in front, so "Rare" and "Chest" would
    // read "Rare Chest", and the image stays null. Other tiers load their preview icon, with a
    // default image path as the fallback.
    if (next->tier == PlayerLevelUpUnlockTier::TIER_1) {
        name = fmt::format("{} {}", Localization::Get(next->subName), name);
    } else {
        image = Assets().Load<Sprite>(next->previewIcon, AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH);
    }
    // `value` is the level FindNextContent() compared with the player's, so an unlock at 12 puts
    // "12" in the placeholder.
    const std::string level = "TIMELINE_LEVEL"_key.Replace("{:PlayerLevel}", std::to_string(next->value));
    _overview->SetUpcomingContent(name, level, image);
}

} // namespace Halberd
