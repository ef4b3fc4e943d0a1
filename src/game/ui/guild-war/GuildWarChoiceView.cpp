/*
 * Runs the war's main screen: the countdown, a panel for each guild of the group, the best player
 * and the way into the next battle. The view stays alive across application states, and
 * CheckViewActivate shows or hides it and binds the guild model's events while GuildWarChoiceState
 * is current. RefreshAll redraws everything and starts the clock, whose ticks update the countdown
 * and leave the screen at the war's end. Real-time messages redraw the guild panels alone.
 * Fighting goes through two commands, a new battle context and then the deployment screen.
 */
#include "game/ui/guild-war/GuildWarChoiceView.h"

#include "base/text/Unicode.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/GameParts.h"
#include "framework/states/StateMachine.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/guild/GuildConfig.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/war/GuildPvpLeaderboards.h"
#include "game/data/guild/war/GuildPvpPlayerConfig.h"
#include "game/data/guild/war/GuildPvpSeasonConfig.h"
#include "game/data/guild/war/GuildPvpSeasonInfoConfig.h"
#include "game/data/guild/war/GuildPvpWarConfig.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/pvp/PvpModel.h"
#include "game/data/pvp/PvpRank.h"
#include "game/data/time/DateModel.h"
#include "game/data/time/TimeModel.h"
#include "game/flow/commands/DisplayFloatingTextCommand.h"
#include "game/flow/commands/TeamDeploymentCommands.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/flow/states/GuildStates.h"
#include "game/flow/states/MissingScreenGuard.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/paths/PathHelper.h"
#include "game/helpers/paths/PortraitHelper.h"
#include "game/helpers/pvp/PvpHelper.h"
#include "game/helpers/text/LocalizationHelper.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/helpers/ui/TimerHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardIconButton.h"
#include "game/kit/toolkit/sections/HeaderWidgets.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/guild-war/GuildWarPanelWidgets.h"
#include "game/ui/profile/PlayerCartoucheWidget.h"

#include <fmt/format.h>

namespace Halberd {

namespace {

constexpr float FLOATING_TEXT_SECONDS = 1;
/// Given to a guild of the group that has no icon of its own.
constexpr char DEFAULT_GUILD_ICON[] = "GP_05";
// The rank's icon value is appended directly, with no separator, so it completes the file name: an
// icon of "3" gives a path ending in GuildPvpIcons3.
constexpr char GUILD_RANK_ICON_PATH[] = "UI/GuildIcons/GuildPVPIconsPortrait/GuildPvpIcons";

Ref<Sprite> LoadSprite(std::string_view path)
{
    // An empty path means that there is nothing to show, and null is returned without trying a
    // load.
    return path.empty() ? nullptr : AssetBundlesHelper::LoadSpriteOrNone(path);
}

} // namespace

void GuildWarChoiceView::Describe(TypeBuilder<GuildWarChoiceView>& type)
{
    type.Field("root", &Self::_root).Required();
    type.Field("headerTitles", &Self::_headerTitles).Required();
    type.Field("leaderboardButton", &Self::_leaderboardButton).Required();
    // Not required, so each use of this button is behind a null check.
    type.Field("battleInfoButton", &Self::_battleInfoButton);
    type.Field("battleButton", &Self::_battleButton).Required();
    type.Field("mvpCartouche", &Self::_mvpCartouche).Required();
    type.Field("mvpScore", &Self::_mvpScore).Required();
    type.Field("mvpLabel", &Self::_mvpLabel).Required();
    type.Field("playerGuildPanel", &Self::_playerGuildPanel).Required();
    type.Field("otherGuildPanels", &Self::_otherGuildPanels);
}

void GuildWarChoiceView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _timeModel = GetModel<TimeModel>();
    _stateProxyService = GetService<ApplicationStateProxyService>();
    _guildModel = GetModel<GuildModel>();
    _dateModel = GetTesselModel<DateModel>(this);
    _pvpModel = GetModel<PvpModel>();
    _constantsModel = GetModel<ConstantsConfigModel>();
    // Comes after all the models are set, because it draws the screen at once if the state is
    // already the right one.
    InitializationComplete();
}

void GuildWarChoiceView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    StateMachine().onStateChanged.RemoveAll(this);
    // The handles are tested because the view may be destroyed before OnCustomTesselReady has
    // filled them.
    if (_guildModel) {
        _guildModel->guildPvpInfoUpdated.UnbindAll(this);
        _guildModel->realTimeMessageReceived.UnbindAll(this);
    }
    if (_timeModel) {
        _timeModel->clockTicked.UnbindAll(this);
    }
}

void GuildWarChoiceView::InitializationComplete()
{
    const ReadableText fight = "FIGHT"_key.GetReadable(true);
    _battleButton->InitButton();
    _battleButton->SetState(ButtonStateEnum::CALL_TO_ACTION,
                            {.callback = {this, &Self::OnBattleButtonCLicked}, .title = fight});
    // Registered with a callback, so that a press on the locked button still answers with a
    // floating text.
    _battleButton->SetState(ButtonStateEnum::LOCK,
                            {.callback = {this, &Self::OnBattleButtonLockedClicked}, .title = fight});
    _leaderboardButton->InitButton();
    _leaderboardButton->SetState(ButtonStateEnum::NORMAL, {.callback = {this, &Self::OnLeaderboardButtonClicked}});
    _leaderboardButton->ChangeState(ButtonStateEnum::NORMAL);
    if (_battleInfoButton) {
        _battleInfoButton->InitButton();
        _battleInfoButton->SetState(ButtonStateEnum::NORMAL, {.callback = {this, &Self::OnBattleInfoButtonClicked}});
        _battleInfoButton->ChangeState(ButtonStateEnum::NORMAL);
    }
    // Called once by hand so that the countdown is filled in without waiting for a clock tick.
    OnTimerHandler();

    _mvpCartouche->Init();
    _mvpLabel->SetColor(CustomColorHelper::SUN_YELLOW);

    const ReadableText noRank = "NO_RANK"_key.GetReadable(true);
    const Ref<Sprite> lifeIcon = AssetBundlesHelper::LoadSpriteOrNone(PathHelper::GUILD_WAR_TRIES_ICON_PATH);
    // Just the player's own panel gets a callback for its info button; the other guilds' panels
    // are given none.
    _playerGuildPanel->Init(true, noRank, lifeIcon, {this, &Self::OnPlayerGuildInfoButtonClicked});
    for (const Handle<WarChoiceGuildPanelWidget>& panel : _otherGuildPanels) {
        panel->Init(false, noRank, lifeIcon, nullptr);
    }

    StateMachine().onStateChanged.Add({this, &Self::ApplicationStateChangedHandler});
    // The handler added above hears of later changes only, so the state that is already current is
    // checked here.
    CheckViewActivate(StateMachine().CurrentState().Get());
}

void GuildWarChoiceView::ApplicationStateChangedHandler(StateController*, StateController& to)
{
    CheckViewActivate(&to);
}

void GuildWarChoiceView::CheckViewActivate(const StateController* state)
{
    GuildModel& guilds = *_guildModel;
    // Unbound before anything else: entering the state twice in a row then leaves one binding, and
    // any other state leaves none.
    guilds.guildPvpInfoUpdated.Unbind({this, &Self::RefreshAll});
    guilds.realTimeMessageReceived.Unbind({this, &Self::RealtimeMessageReceivedHandler});
    if (state && state->Is<GuildWarChoiceState>()) {
        _root->SetActive(true);
        guilds.guildPvpInfoUpdated.Bind({this, &Self::RefreshAll});
        guilds.realTimeMessageReceived.Bind({this, &Self::RealtimeMessageReceivedHandler});
        // Also binds the clock, which is why the branch for leaving has to unbind OnTimerHandler
        // itself.
        RefreshAll();
        return;
    }
    _root->SetActive(false);
    _timeModel->clockTicked.Unbind({this, &Self::OnTimerHandler});
}

int GuildWarChoiceView::Constant(uint32_t id) const
{
    return static_cast<int>(_constantsModel->constantsById.At(id));
}

int GuildWarChoiceView::LivesLeft() const
{
    const int lost = _guildModel->playerInfo ? _guildModel->playerInfo->warLost : 0;
    // With 3 lives and 1 lost, 2 are left; without player info all of them are. The result is not
    // held at 0, so callers compare it with at least 1.
    return Constant(ConstantsIdHelper::GPVP_WAR_LIVES) - lost;
}

void GuildWarChoiceView::RefreshAll()
{
    const GuildModel& guilds = *_guildModel;
    // A spectator fights no battle, so the count of battles goes.
    if (guilds.isSpectator) {
        _headerTitles->HideSubTitle();
    } else {
        // The player's progress, 0 without player info, shown as a fraction of the war's number of
        // battles.
        const int battle = guilds.playerInfo ? guilds.playerInfo->battle : 0;
        const float battles = _constantsModel->constantsById.At(ConstantsIdHelper::GPVP_WAR_BATTLES);
        const std::string fraction =
            StringFormatHelper::GetFractionFormat(std::to_string(battle), fmt::format("{}", battles));
        _headerTitles->SetSubTitle(Unicode::ToUpper("GUILD_WAR_MAP_SUBTITLE"_key.Replace("{:Quantity}", fraction)));
    }
    RefreshGuildPanels();
    RefreshMVP();
    RefreshBattleButton();
    // RefreshAll runs at each update of the war's info, so the handler is taken off before it is
    // added; otherwise each update would add one more call per tick. Binding again also restarts a
    // countdown that had stopped itself.
    _timeModel->clockTicked.Unbind({this, &Self::OnTimerHandler});
    _timeModel->clockTicked.Bind({this, &Self::OnTimerHandler});
}

/// At the war's end the screen has nothing left to offer, so the player goes back to where they came from.
void GuildWarChoiceView::OnTimerHandler()
{
    const Ref<GuildPvpWarConfig> war = _guildModel->OwnWar();
    const std::optional<DateTime> end = war ? DateTime::TryParse(war->endDate) : std::nullopt;
    // Without a war or a readable end date the header stays as it is and the screen remains open.
    if (!end) {
        return;
    }
    // Measured against the server's clock in UTC, not the device's. The fraction is dropped, so
    // 0.9 seconds left become 0 and count as the end.
    const int seconds = static_cast<int>((*end - _dateModel->GetCurrentServerUtcDateTime()).TotalSeconds());
    if (seconds < 1) {
        // Unbound before the state is restored, so that a further tick cannot restore a second
        // time and take the player back too far.
        _timeModel->clockTicked.Unbind({this, &Self::OnTimerHandler});
        _stateProxyService->RestoreState();
        return;
    }
    const std::string time = StringFormatHelper::SecondToTime(seconds);
    _headerTitles->SetHeader("GUILD_WAR_MAP_TITLE"_key.ToUpperReplace(LocalizationHelper::TIMER, time), std::nullopt);
    _headerTitles->SetSubTitleColor(TimerHelper::IsTimerEnding(seconds) ? CustomColorHelper::ALERT_RED
                                                                        : CustomColorHelper::PUR_WHITE);
}

void GuildWarChoiceView::RealtimeMessageReceivedHandler()
{
    // The header, the best player and the battle button are left alone; they wait for
    // guildPvpInfoUpdated.
    RefreshGuildPanels();
}

void GuildWarChoiceView::RefreshGuildPanels()
{
    const GuildModel& guilds = *_guildModel;
    // The panels keep what they showed last until both the group's boards and the player's guild
    // are known.
    if (!guilds.leaderboards || !guilds.ownGuild) {
        return;
    }
    const GuildPvpLeaderboardGroupConfig& boards = *guilds.leaderboards;
    // An empty list for a missing season. It is a named variable so that the reference below stays
    // valid through the whole method.
    const std::vector<Ref<PvpRank>> noRanks;
    const std::vector<Ref<PvpRank>>& ranks = guilds.seasonInfo ? guilds.seasonInfo->ranks : noRanks;
    const GuildPvpWarGuildLeaderboardConfig* own = boards.ownGuildLeaderboard.Get();
    // One panel per other guild plus the player's own. With 4 other panels and 7 entries, the
    // first 5 entries are looked at.
    const int count = std::min(static_cast<int>(boards.guildLeaderboardSortedById.size()),
                               static_cast<int>(_otherGuildPanels.size()) + 1);
    // Counts the filled panels of other guilds apart from the entry index, since the player's
    // guild takes none of them. With that guild at entry 2, entries 0, 1, 3 and 4 fill panels 0 to
    // 3.
    int other = 0;
    for (int index = 0; index < count; ++index) {
        const GuildPvpWarGuildLeaderboardConfig& entry = *boards.guildLeaderboardSortedById[index];
        if (own && entry.id == own->id) {
            const GuildConfig& guild = *guilds.ownGuild;
            // The own border is worked out from the guild's trophies, which needs both season data
            // and ranks; if either is missing, the default border is used.
            const std::string border =
                guild.season && !ranks.empty()
                    ? PvpHelper::GetRankBorderPathFromRankingPoints(guild.season->trophies, ranks, GameMode::GUILD_PVP)
                    : PathHelper::GUILD_RANK_DEFAULT_PATH;
            _playerGuildPanel->Owner().SetActive(true);
            _playerGuildPanel->SetGuildPanel(
                own->name, AssetBundlesHelper::LoadSpriteOrFallback(PathHelper::GUILD_ICON_PATH + guild.icon),
                LoadSprite(border), own->rank, own->points, own->lives);
            continue;
        }
        // Reached when the player's guild is not among the entries looked at: the last of them
        // then finds no free panel.
        if (other >= std::ssize(_otherGuildPanels)) {
            continue;
        }
        WarChoiceGuildPanelWidget& panel = *_otherGuildPanels[other++];
        const std::string icon = entry.icon.empty() ? DEFAULT_GUILD_ICON : entry.icon;
        // The border of the season's rank at the entry's place; an entry beyond the ranks shows none.
        const bool hasRank = entry.rank >= 0 && entry.rank < std::ssize(ranks);
        const std::string border = hasRank ? GUILD_RANK_ICON_PATH + ranks[entry.rank]->icon : std::string();
        panel.Owner().SetActive(true);
        panel.SetGuildPanel(entry.name, AssetBundlesHelper::LoadSpriteOrFallback(PathHelper::GUILD_ICON_PATH + icon),
                            LoadSprite(border), entry.rank, entry.points, entry.lives);
    }
    const int guildCount = Constant(ConstantsIdHelper::GPVP_GUILD_COUNT);
    // Hides the panels left over in a small group. With a guild count of 5 and 3 entries including
    // the player's guild, other is 2, and panels 2 and 3 are hidden. The second test keeps the
    // index inside the list when the view has fewer panels.
    for (; other < guildCount - 1 && other < std::ssize(_otherGuildPanels); ++other) {
        _otherGuildPanels[other]->Owner().SetActive(false);
    }
}

void GuildWarChoiceView::RefreshMVP()
{
    const GuildModel& guilds = *_guildModel;
    // No boards yet is not the same as an empty board: here the cartouche is left as it was, while
    // an empty board hides it.
    if (!guilds.leaderboards) {
        return;
    }
    const std::vector<Ref<GuildPvpWarPlayerLeaderboardConfig>>& bonus = guilds.leaderboards->bonusLeaderboard;
    const bool hasMvp = !bonus.empty();
    _mvpScore->Owner().SetActive(hasMvp);
    _mvpCartouche->Owner().SetActive(hasMvp);
    // The label's parent is switched, so whatever else sits under it goes with the label.
    _mvpLabel->Owner().Parent()->SetActive(hasMvp);
    if (!hasMvp) {
        return;
    }
    // The first entry of the bonus board is taken as the best player, in the order in which the
    // list arrives.
    const GuildPvpWarPlayerLeaderboardConfig& mvp = *bonus.front();
    // The player's border and icon follow their own pvpPoints on the PVP ranks, not the guild
    // season's ranks used for the panels.
    const std::vector<Ref<PvpRank>>& ranks = _pvpModel->ranks;
    _mvpScore->SetText(StringFormatHelper::ToThousandSeparatorFormat(mvp.points));
    // The guilds are compared by name, and without a guild of one's own the player counts as a
    // stranger.
    const bool isSameGuild = guilds.ownGuild && mvp.guildName == guilds.ownGuild->name;
    _mvpCartouche->SetPlayerCartouche(
        mvp.id, mvp.username, mvp.guildName, isSameGuild, PortraitHelper::LoadPortrait(mvp.portrait),
        LoadSprite(PvpHelper::GetRankBorderPathFromRankingPoints(mvp.pvpPoints, ranks, GameMode::PVP)),
        LoadSprite(PvpHelper::GetRankIconPathFromRankingPoints(mvp.pvpPoints, ranks, GameMode::PVP, false)), mvp.level);
}

void GuildWarChoiceView::RefreshBattleButton()
{
    const GuildModel& guilds = *_guildModel;
    const int battle = guilds.playerInfo ? guilds.playerInfo->battle : 0;
    // With 5 battles, a progress of 4 leaves one to fight, while 5 locks the button even with
    // lives left.
    const bool canFight =
        !guilds.isSpectator && LivesLeft() >= 1 && Constant(ConstantsIdHelper::GPVP_WAR_BATTLES) > battle;
    _battleButton->ChangeState(canFight ? ButtonStateEnum::CALL_TO_ACTION : ButtonStateEnum::LOCK);
}

void GuildWarChoiceView::OnBattleButtonCLicked(int)
{
    // Sent before the screen is opened, so that deployment begins with a fresh GUILD_PVP context
    // and not that of an earlier battle.
    Dispatch(UpdateBattleContextCommand{.updatedContext = New<BattleContext>(GameMode::GUILD_PVP, 0)});
    Dispatch(OpenTeamDeploymentScreenCommand{.mode = GameMode::GUILD_PVP});
}

void GuildWarChoiceView::OnBattleButtonLockedClicked(int)
{
    // Spectators get their own text; the other reasons for the lock share one.
    const std::string text = _guildModel->isSpectator ? "FLOATING_TEXT_NOT_IN_SPECTATOR_MODE"_key.Get()
                                                      : "FLOATING_NOT_ENOUGH_REFRESH"_key.Get();
    Dispatch(DisplayFloatingTextCommand{
        .transform = &_battleButton->Owner(), .text = text, .duration = FLOATING_TEXT_SECONDS});
}

void GuildWarChoiceView::OnLeaderboardButtonClicked(int)
{
    // Popups are opened by name here, so the view needs no include of their classes, and a renamed
    // popup has to be changed in this string too.
    MissingScreenGuard::TryOpenPopup("GuildWarLeaderboardPopup");
}

void GuildWarChoiceView::OnBattleInfoButtonClicked(int)
{
    MissingScreenGuard::TryOpenPopup("GuildWarBattleInfoPopup");
}

void GuildWarChoiceView::OnPlayerGuildInfoButtonClicked()
{
    MissingScreenGuard::TryOpenPopup("GuildWarProgressionPopup");
}

} // namespace Halberd
