/*
 * Fills the shared victory screen for the two guild modes by overriding steps of
 * AbstractVictoryView. CheckVictoryScreen decides by application state whether the view takes
 * part, and the refresh overrides then choose by the battle context's mode which guild widget to
 * fill or hide. The data is read afresh from the guild model at each refresh, and the rank comes
 * from comparing the guild's trophies with the season's ranks. On the way out, an enlistment that
 * has run out replaces the base class's continue action.
 */
#include "game/ui/guild-war/GuildVictoryView.h"

#include "base/text/Unicode.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/GameParts.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/guild/GuildConfig.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/GuildsConfigModel.h"
#include "game/data/guild/war/GuildPvpAssignmentMissionConfig.h"
#include "game/data/guild/war/GuildPvpLeaderboards.h"
#include "game/data/guild/war/GuildPvpSeasonConfig.h"
#include "game/data/guild/war/GuildPvpSeasonInfoConfig.h"
#include "game/data/guild/war/GuildPvpWarConfig.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/pvp/PvpRank.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/time/DateModel.h"
#include "game/flow/states/BattleStates.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/paths/PathHelper.h"
#include "game/helpers/pvp/PvpHelper.h"
#include "game/helpers/text/LocalizationHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/ui/results/VictoryScreenWidget.h"

#include <fmt/format.h>

namespace Halberd {

void GuildVictoryView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _guildModel = GetModel<GuildModel>();
    _guildsConfigModel = GetModel<GuildsConfigModel>();
    _dateModel = GetTesselModel<DateModel>(this);
}

void GuildVictoryView::CheckVictoryScreen(const StateController* state)
{
    Super::CheckVictoryScreen(state);
    // A null state counts as leaving: the bindings are dropped and no result is shown. The base
    // check has already run by then.
    if (!state || !(state->Is<RewardBattleGuildPVPState>() || state->Is<RewardBattleGuildEnlistmentState>())) {
        UnbindAll();
        return;
    }
    ShowResult("EvGreenBG");
}

GameMode GuildVictoryView::BattleMode() const
{
    // The context is looked up at each call and not kept, so the mode follows whatever battle
    // context is current.
    const Ref<BattleContext> context = teamDeploymentModel->CurrentBattleContext();
    return context ? context->mode : GameMode::DEFAULT;
}

void GuildVictoryView::RefreshRecapScreen()
{
    Super::RefreshRecapScreen();
    if (BattleMode() == GameMode::GUILD_ENLIST) {
        RefreshEnlistmentMissionNames();
    }
    // Hidden after the base refresh and in either guild mode, so that nothing the base class does
    // there can bring the button back.
    _victoryScreen->GetSoldierListButton().Owner().SetActive(false);
}

void GuildVictoryView::RefreshEnlistmentMissionNames()
{
    _victoryScreen->SetMissionNameActive(true);
    std::string arenaName;
    std::string missionName;
    // The context may be absent or of another type, in which case the cast yields null, the index
    // becomes -1 and both names stay empty.
    const Ref<BattleContext> context = teamDeploymentModel->CurrentBattleContext();
    const auto* enlistment = Cast<EnlistmentBattleContext>(context.Get());
    const auto* missions =
        enlistment ? _guildsConfigModel->assignmentMissionsByAssignmentId.Find(enlistment->missionId) : nullptr;
    const int index = enlistment ? enlistment->assignmentMissionIndex : -1;
    // The index comes from the context and the list from the config, so it is checked before use:
    // with 3 missions, 0 to 2 pass, while -1 and 3 leave the names empty.
    if (missions && index >= 0 && index < std::ssize(*missions)) {
        const GuildPvpAssignmentMissionConfig& mission = *(*missions)[index];
        arenaName =
            Localization::Get(fmt::format("{}{}", LocalizationHelper::ARENA_DEFINE_NAME, mission.arenaId), true);
        missionName = Localization::Get(mission.name, true);
    }
    // Called even with empty names, so the text of an earlier mission is not left standing.
    _victoryScreen->SetMissionName(arenaName, missionName);
}

Ref<PvpRank> GuildVictoryView::getCurrentRank()
{
    const GuildModel& guilds = *_guildModel;
    if (!guilds.seasonInfo || !guilds.ownGuild) {
        return nullptr;
    }
    // This is a reference to the season's own list, so the sort reorders it for its other readers
    // too. The search below depends on that order.
    std::vector<Ref<PvpRank>>& ranks = guilds.seasonInfo->ranks;
    std::ranges::stable_sort(
        ranks, [](const Ref<PvpRank>& a, const Ref<PvpRank>& b) { return PvpHelper::ComparePvPRanks(*a, *b) < 0; });
    // A guild without season data counts as having 0 trophies, which still reaches a rank that
    // asks for 0 points.
    const int trophies = guilds.ownGuild->season ? guilds.ownGuild->season->trophies : 0;
    // Walking from the back finds the highest reachable rank first. With ranks at 0, 100 and 300
    // points and 150 trophies, 300 fails and 100 is returned.
    for (auto rank = ranks.rbegin(); rank != ranks.rend(); ++rank) {
        if (trophies >= (*rank)->points) {
            return *rank;
        }
    }
    return nullptr;
}

Ref<Sprite> GuildVictoryView::RankOutline(const PvpRank* rank) const
{
    // No rank gives the default outline, and the same path is handed to the load as its second
    // choice.
    const std::string path = rank ? rank->GetOutlinePath(GameMode::GUILD_PVP) : PathHelper::GUILD_RANK_DEFAULT_PATH;
    return Assets().Load<Sprite>(path, PathHelper::GUILD_RANK_DEFAULT_PATH);
}

// The caller must have checked that ownGuild is set, since it is dereferenced here; both rank
// refreshes return early without it.
Ref<Sprite> GuildVictoryView::OwnGuildIcon() const
{
    return Assets().Load<Sprite>(PathHelper::GUILD_ICON_PATH + _guildModel->ownGuild->icon,
                                 AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH);
}

void GuildVictoryView::RefreshGuildPvpRankInfos()
{
    const GuildModel& guilds = *_guildModel;
    // The widget is switched off explicitly for other modes, as the base class may refresh it
    // whatever the battle was.
    if (BattleMode() != GameMode::GUILD_PVP || !guilds.ownGuild) {
        _victoryScreen->SetGuildPvpRewardWidgetActive(false);
        return;
    }
    const Ref<PvpRank> rank = getCurrentRank();
    const Ref<GuildPvpLeaderboardGroupConfig>& boards = guilds.leaderboards;
    // Stays null without boards or without an entry of the guild's own; the score then reads 0.
    const GuildPvpWarGuildLeaderboardConfig* own = boards ? boards->ownGuildLeaderboard.Get() : nullptr;
    // An unranked guild shows as the last of its group.
    int position = own ? own->rank : 0;
    // Rank 0 stands for unranked: in a group of 6 the guild is shown at place 6. Without boards
    // the place stays 0.
    if (position == 0 && boards) {
        position = static_cast<int>(boards->guildLeaderboardSortedById.size());
    }
    // The rank as the season's boards name it, in the player's language: the season's own name is the English one.
    const std::string rankName = rank ? Localization::Get(rank->LocalizationFriendlyName()) : std::string();
    _victoryScreen->SetGuildPvpRewardWidget(rankName, std::to_string(own ? own->points : 0), RankOutline(rank.Get()),
                                            OwnGuildIcon(),
                                            AssetBundlesHelper::LoadSpriteOrNone(PathHelper::POINTS_ICON_PATH),
                                            fmt::format("+{}", guilds.lastEarnedPoints), position);
    // The widget is filled after a defeat as well but shown just for a win, so this call has to
    // follow the mode check above.
    _victoryScreen->SetGuildPvpRewardWidgetActive(battleModel->BattleWon());
}

void GuildVictoryView::RefreshGuildEnlistmentRankInfos()
{
    const GuildModel& guilds = *_guildModel;
    if (BattleMode() != GameMode::GUILD_ENLIST || !guilds.ownGuild) {
        _victoryScreen->SetGuildEnlistmentRewardWidgetActive(false);
        return;
    }
    const Ref<PvpRank> rank = getCurrentRank();
    const Ref<GuildPvpWarConfig> war = guilds.OwnWar();
    // Unlocked soldiers of the guild's war over all soldiers of the player session, such as
    // "12/80"; without a war the first number is 0.
    const std::string progress =
        fmt::format("{}/{}", war ? war->unlockedSoldiers.Size() : 0, playerSessionModel->allSoldiers.size());
    _victoryScreen->SetGuildEnlistmentRewardWidget(
        guilds.ownGuild->name, "GUILD_COLLECTION_TITLE"_key.Get(), RankOutline(rank.Get()), OwnGuildIcon(),
        AssetBundlesHelper::LoadSpriteOrNone(PathHelper::GUILD_WAR_COLLECTION_ICON_PATH), progress);
    _victoryScreen->SetGuildEnlistmentRewardWidgetActive(battleModel->BattleWon());
}

/// A lost war battle costs a life and shows no defeat text.
void GuildVictoryView::RefreshTitle()
{
    const bool won = battleModel->BattleWon();
    // True for a loss in any mode but GUILD_PVP. The title and its colour are set in each case;
    // this flag governs the defeat text alone.
    const bool showsDefeatText = !won && BattleMode() != GameMode::GUILD_PVP;
    _victoryScreen->SetVictoryTitle(won ? "TITLE_VICTORY"_key.GetReadable(true) : "TITLE_DEFEAT"_key.GetReadable(true),
                                    won ? CustomColorHelper::SUN_YELLOW : CustomColorHelper::ALERT_RED,
                                    showsDefeatText);
}

/// The matchmaking date is the server's UTC time, so it is compared with the server's clock in UTC.
bool GuildVictoryView::EnslistementFinishedDuringBattle() const
{
    // The method is public, so the model is checked in case it is called before
    // OnCustomTesselReady has set it.
    const Ref<GuildPvpWarConfig> war = _guildModel ? _guildModel->OwnWar() : nullptr;
    if (!war || war->state != GuildPvpState::ENLISTMENT) {
        return false;
    }
    const std::optional<DateTime> matchmaking = DateTime::TryParse(war->matchmakingDate);
    // A missing or unreadable date counts as not finished, which leaves the normal continue action
    // in place.
    if (!matchmaking) {
        return false;
    }
    // The cast drops the fraction, so with 0.9 seconds left the value is 0 and the enlistment
    // already counts as over.
    return static_cast<int>((*matchmaking - _dateModel->GetCurrentServerUtcDateTime()).TotalSeconds()) <= 0;
}

Action GuildVictoryView::GetChapterEndCinematicActionOnRestoreState()
{
    // Tested before the base class is asked, so the hub wins over any chapter cinematic it would
    // return.
    if (EnslistementFinishedDuringBattle()) {
        return {this, &Self::GoToHub};
    }
    return Super::GetChapterEndCinematicActionOnRestoreState();
}

} // namespace Halberd
