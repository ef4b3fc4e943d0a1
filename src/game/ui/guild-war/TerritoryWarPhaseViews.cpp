/*
 * Fills the war panel for three phases: before a war, during enlistment and during the assault.
 * Each view asks GuildHelper what the player and guild qualify for, shows the answer in its
 * requirement widgets and derives the war button's title and state from it. OwnGuildUpdated
 * repeats that check. In the enlistment and assault views, OwnGuildPVPInfoUpdated also writes the
 * participant counts and RefreshOnClickTick the time left. The guild and player models come from
 * the base class, so its OnCustomTesselReady has to run before any refresh.
 */
#include "game/ui/guild-war/TerritoryWarPhaseViews.h"

#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/guild/GuildConfig.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/war/GuildPvpLeaderboards.h"
#include "game/data/guild/war/GuildPvpSeasonConfig.h"
#include "game/data/guild/war/GuildPvpSeasonInfoConfig.h"
#include "game/data/guild/war/GuildPvpWarConfig.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/time/DateModel.h"
#include "game/helpers/guild/GuildHelper.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/paths/PathHelper.h"
#include "game/helpers/pvp/PvpHelper.h"
#include "game/helpers/text/LocalizationHelper.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/ui/guild-war/GuildPVPButtonWidget.h"
#include "game/ui/guild-war/GuildWarPanelWidgets.h"
#include "game/ui/guild-war/WarRequirementWidget.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

/// Each of the three may be absent.
void Show(const Handle<WarRequirementWidget>& requirement, bool isMet, const LocalizationKey& text)
{
    if (requirement) {
        requirement->IntialiseRequirement(isMet, text.ToUpper());
    }
}

} // namespace

// The three requirements are optional here, which fits Show, as it skips a handle that is not set.
void TerritoryWarDefaultPhaseView::Describe(TypeBuilder<TerritoryWarDefaultPhaseView>& type)
{
    type.Field("firstGuildWarRequirement", &Self::_firstGuildWarRequirement);
    type.Field("secondGuildWarRequirement", &Self::_secondGuildWarRequirement);
    type.Field("thirdGuildWarRequirement", &Self::_thirdGuildWarRequirement);
}

void TerritoryWarDefaultPhaseView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    SetRequirements();
}

void TerritoryWarDefaultPhaseView::OwnGuildUpdated()
{
    SetRequirements();
}

// The conditions are worked out separately so that the player sees which one fails, while the
// button needs them together. A manager of a war-ready guild who has too few soldiers sees two
// met, one unmet and a locked button.
void TerritoryWarDefaultPhaseView::SetRequirements()
{
    const GuildModel& guilds = *_guildModel;
    const PlayerProgressionModel& player = *_playerProgressionModel;
    const bool isManager = GuildHelper::IsManagerOfGuild(guilds, player);
    // Having no guild counts as not ready.
    const bool isWarReady = guilds.ownGuild && guilds.ownGuild->warReady;
    const bool hasSoldiers = GuildHelper::HasEnoughSoldierForEnlistment(player);
    Show(_firstGuildWarRequirement, isManager, "GUILD_WAR_REQUIREMENT_START_01"_key);
    Show(_secondGuildWarRequirement, isWarReady, "GUILD_WAR_REQUIREMENT_START_02"_key);
    Show(_thirdGuildWarRequirement, hasSoldiers, "GUILD_WAR_REQUIREMENT_ENLIST_01"_key);
    SetButtonState(hasSoldiers && isWarReady && isManager);
}

// The requirements are shown even when there is no war button to update. This phase locks the
// button when they are not met, whereas the two later phases offer spectating instead.
void TerritoryWarDefaultPhaseView::SetButtonState(bool requirementsMet)
{
    GuildPVPButtonWidget* button = WarButton();
    if (!button) {
        return;
    }
    HB_StandardButton& standard = button->GuildPVPButton();
    standard.RefreshTitle("GUILD_HUB_WAR_TITLE_START"_key.GetReadable(true));
    standard.ChangeState(requirementsMet ? ButtonStateEnum::CALL_TO_ACTION : ButtonStateEnum::LOCK);
}

void TerritoryWarEnlistmentPhaseView::Describe(TypeBuilder<TerritoryWarEnlistmentPhaseView>& type)
{
    type.Field("firstGuildWarRequirement", &Self::_firstGuildWarRequirement);
    type.Field("secondGuildWarRequirement", &Self::_secondGuildWarRequirement);
    type.Field("thirdGuildWarRequirement", &Self::_thirdGuildWarRequirement);
    type.Field("participantsCurrent", &Self::_participantsCurrent).Required();
    type.Field("participantsTotal", &Self::_participantsTotal).Required();
    type.Field("timer", &Self::_timer).Required();
}

// RefreshAll needs neither of the two models fetched here. They serve OwnGuildPVPInfoUpdated,
// which reads the member limit, and RefreshOnClickTick, which reads the server time.
void TerritoryWarEnlistmentPhaseView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _dateModel = GetTesselModel<DateModel>(this);
    _constantModel = GetModel<ConstantsConfigModel>();
    RefreshAll();
}

void TerritoryWarEnlistmentPhaseView::OwnGuildUpdated()
{
    RefreshAll();
}

// The first requirement slot serves three cases. A player who can enlist sees whether they are
// eligible for the war. One who cannot, but has playerInfo, sees whether they have enough
// soldiers. Without playerInfo the slot shows another text as unmet, whatever the soldiers. The
// other two slots depend on the guild model alone.
void TerritoryWarEnlistmentPhaseView::RefreshAll()
{
    const GuildModel& guilds = *_guildModel;
    const PlayerProgressionModel& player = *_playerProgressionModel;
    const bool canEnlist = GuildHelper::IsEligibleForEnlistment(guilds, player);
    if (canEnlist) {
        Show(_firstGuildWarRequirement, GuildHelper::IsEligibleForWar(guilds, player),
             "GUILD_HUB_SEASON_REWARDS_PREQUIREMENT_2"_key);
    } else if (guilds.playerInfo) {
        Show(_firstGuildWarRequirement, GuildHelper::HasEnoughSoldierForEnlistment(player),
             "GUILD_WAR_REQUIREMENT_ENLIST_01"_key);
    } else {
        Show(_firstGuildWarRequirement, false, "GUILD_WAR_REQUIREMENT_ENLIST_02"_key);
    }
    Show(_secondGuildWarRequirement, GuildHelper::HasMinimumWarParticipant(guilds), "GUILD_WAR_REQUIREMENT_WAR_02"_key);
    Show(_thirdGuildWarRequirement, GuildHelper::HasMinimumUnlockedSoldiers(guilds),
         "GUILD_WAR_REQUIREMENT_WAR_03"_key);

    // The button is not locked in this phase: a player who cannot enlist gets the spectate title
    // and the normal state.
    if (GuildPVPButtonWidget* button = WarButton()) {
        HB_StandardButton& standard = button->GuildPVPButton();
        standard.RefreshTitle(canEnlist ? "ENTER"_key.GetReadable(true) : "SPECTATE_LABEL"_key.GetReadable(true));
        standard.ChangeState(canEnlist ? ButtonStateEnum::CALL_TO_ACTION : ButtonStateEnum::NORMAL);
    }
}

// Uses the same test as the button title in RefreshAll, so the title and the mode agree; change
// both together. Without a guild model the answer is false.
bool TerritoryWarEnlistmentPhaseView::IsSpectatorMode() const
{
    return _guildModel && !GuildHelper::IsEligibleForEnlistment(*_guildModel, *_playerProgressionModel);
}

// The total is the configured member limit, not the guild's present size, and is written even when
// there is no war. The current count then keeps its last text.
void TerritoryWarEnlistmentPhaseView::OwnGuildPVPInfoUpdated()
{
    const Ref<GuildPvpWarConfig> war = _guildModel->OwnWar();
    if (war) {
        _participantsCurrent->SetText(std::to_string(war->enlistmentProgression.size()));
    }
    const float membersMax = _constantModel->constantsById.At(ConstantsIdHelper::GHUB_GUILD_MEMBERS_MAX);
    _participantsTotal->SetText(fmt::format("/{}", membersMax));
}

void TerritoryWarEnlistmentPhaseView::RefreshOnClickTick()
{
    const Ref<GuildPvpWarConfig> war = _guildModel->OwnWar();
    // Stays 0 when there is no war or its matchmaking date does not parse, and the timer is still
    // written with that 0, so no old countdown is left standing.
    int seconds = 0;
    // The conditional keeps a missing war from being dereferenced, and gives the same empty result
    // as a date that does not parse.
    if (const std::optional<DateTime> date = war ? DateTime::TryParse(war->matchmakingDate) : std::nullopt) {
        seconds = static_cast<int>((*date - _dateModel->GetCurrentServerUtcDateTime()).TotalSeconds());
    }
    const std::string time = StringFormatHelper::SecondToTime(seconds);
    _timer->SetText("LEADERBOARD_POPUP_SUBTITLE"_key.ToUpperReplace(LocalizationHelper::TIMER, time));
}

void TerritoryWarAssaultPhaseView::Describe(TypeBuilder<TerritoryWarAssaultPhaseView>& type)
{
    type.Field("warRequirement", &Self::_warRequirement);
    type.Field("playerGuildPanel", &Self::_playerGuildPanel).Required();
    type.Field("disableIfActiveContainer", &Self::_disableIfActiveContainer);
    type.Field("lifeIcon", &Self::_lifeIcon).Required();
    type.Field("participantsCurrent", &Self::_participantsCurrent).Required();
    type.Field("participantsTotal", &Self::_participantsTotal).Required();
    type.Field("timer", &Self::_timer).Required();
}

void TerritoryWarAssaultPhaseView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _lifeIcon->SetSprite(AssetBundlesHelper::LoadSpriteOrNone(PathHelper::GUILD_WAR_TRIES_ICON_PATH));
    _dateModel = GetTesselModel<DateModel>(this);
    InitializationComplete();
}

// The panel is initialised and the guild icon loaded before events can refill the panel. The
// sprite is kept in _guildIcon, so RefreshPlayerGuildPanel does not load it again on each realtime
// message.
void TerritoryWarAssaultPhaseView::InitializationComplete()
{
    _playerGuildPanel->Init("NO_RANK"_key.ToUpper());
    _guildModel->realTimeMessageReceived.Bind({this, &Self::RealtimeMessageReceivedHandler});
    const std::string icon = _guildModel->ownGuild ? _guildModel->ownGuild->icon : std::string();
    _guildIcon = AssetBundlesHelper::LoadSpriteOrFallback(PathHelper::GUILD_ICON_PATH + icon);
    RefreshMain();
}

// Releases the one event this class binds itself. The null check covers a view destroyed before it
// had its guild model.
void TerritoryWarAssaultPhaseView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    if (_guildModel) {
        _guildModel->realTimeMessageReceived.UnbindAll(this);
    }
}

void TerritoryWarAssaultPhaseView::OwnGuildUpdated()
{
    RefreshMain();
}

// An eligible player gets the container hidden and the call to action. Any other player gets the
// container shown, the enlistment requirement as unmet and a button for spectating. The
// requirement is not written for an eligible player.
void TerritoryWarAssaultPhaseView::RefreshMain()
{
    const bool isEligible = GuildHelper::IsEligibleForWar(*_guildModel, *_playerProgressionModel);
    if (_disableIfActiveContainer) {
        _disableIfActiveContainer->SetActive(!isEligible);
    }
    if (!isEligible) {
        Show(_warRequirement, false, "GUILD_HUB_REQUIREMENT_PARTICIPATE_ENLISTMENT"_key);
    }
    if (GuildPVPButtonWidget* button = WarButton()) {
        HB_StandardButton& standard = button->GuildPVPButton();
        standard.RefreshTitle(isEligible ? "GUILD_HUB_WAR_BUTTON"_key.GetReadable(true)
                                         : "SPECTATE_LABEL"_key.GetReadable(true));
        standard.ChangeState(isEligible ? ButtonStateEnum::CALL_TO_ACTION : ButtonStateEnum::NORMAL);
    }
}

// Has to stay the same test as in RefreshMain, which titles the button for spectating when it
// fails.
bool TerritoryWarAssaultPhaseView::IsSpectatorMode() const
{
    return _guildModel && !GuildHelper::IsEligibleForWar(*_guildModel, *_playerProgressionModel);
}

void TerritoryWarAssaultPhaseView::OwnGuildPVPInfoUpdated()
{
    RefreshPlayerGuildPanel();
    if (const Ref<GuildPvpWarConfig> war = _guildModel->OwnWar()) {
        _participantsCurrent->SetText(std::to_string(war->teamProgression.size()));
        // Here the total is the guild's current member count, unlike the fixed limit in the
        // enlistment view. With 12 entries in teamProgression and 25 members, the texts read 12
        // and /25.
        _participantsTotal->SetText(fmt::format("/{}", _guildModel->ownGuild->members.Size()));
    }
    // Eligibility is judged from the guild model, which has just changed, so the container and the
    // button are checked again.
    RefreshMain();
}

// Realtime messages refresh the guild panel alone; participant counts and eligibility wait for the
// guild and PvP info updates.
void TerritoryWarAssaultPhaseView::RealtimeMessageReceivedHandler()
{
    RefreshPlayerGuildPanel();
}

void TerritoryWarAssaultPhaseView::RefreshPlayerGuildPanel()
{
    const GuildModel& guilds = *_guildModel;
    if (!guilds.leaderboards || !guilds.ownGuild) {
        return;
    }
    const Ref<GuildPvpWarGuildLeaderboardConfig>& own = guilds.leaderboards->ownGuildLeaderboard;
    // A guild that has no leaderboard entry of its own is still shown, with rank, points and lives
    // at 0.
    _playerGuildPanel->SetGuildPanel(guilds.ownGuild->name, _guildIcon, GetRankSprite(), own ? own->rank : 0,
                                     own ? own->points : 0, own ? own->lives : 0);
}

// The border follows the guild's season trophies, while the points shown beside it in the panel
// come from the war's leaderboard.
Ref<Sprite> TerritoryWarAssaultPhaseView::GetRankSprite() const
{
    const GuildModel& guilds = *_guildModel;
    // Checks everything the lookup at the end dereferences, so a part dropped from this condition
    // could lead to a null access there. When one is missing, the default rank sprite is used.
    const bool isRanked =
        guilds.ownGuild && guilds.ownGuild->season && guilds.seasonInfo && !guilds.seasonInfo->ranks.empty();
    if (!isRanked) {
        return AssetBundlesHelper::LoadSpriteOrNone(PathHelper::GUILD_RANK_DEFAULT_PATH);
    }
    return AssetBundlesHelper::LoadSpriteOrNone(PvpHelper::GetRankBorderPathFromRankingPoints(
        guilds.ownGuild->season->trophies, guilds.seasonInfo->ranks, GameMode::GUILD_PVP));
}

// Works like the enlistment timer but counts down to the war's end date. With no war or a date
// that does not parse, it shows a duration of 0.
void TerritoryWarAssaultPhaseView::RefreshOnClickTick()
{
    const Ref<GuildPvpWarConfig> war = _guildModel->OwnWar();
    int seconds = 0;
    if (const std::optional<DateTime> date = war ? DateTime::TryParse(war->endDate) : std::nullopt) {
        seconds = static_cast<int>((*date - _dateModel->GetCurrentServerUtcDateTime()).TotalSeconds());
    }
    const std::string time = StringFormatHelper::SecondToTime(seconds);
    _timer->SetText("HUB_BANNER_END_IN"_key.ToUpperReplace(LocalizationHelper::TIMER, time));
}

} // namespace Halberd
