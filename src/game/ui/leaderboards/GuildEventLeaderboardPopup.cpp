/*
 * Draws the popup of an event that ranks guilds: reward brackets, ranking list and the own guild's
 * side panel. RefreshContent stops when BeginTabRefresh yields no event. The own guild's place and
 * points are found by its name in _leaderboardModel->entries, the same entries that the list
 * draws, so OnLeaderboardEntriesUpdated refreshes the side on either tab and the list when it is
 * open.
 */
#include "game/ui/leaderboards/GuildEventLeaderboardPopup.h"

#include "game/data/leaderboards/LeaderboardRecords.h"
#include "game/helpers/paths/PathHelper.h"

namespace Halberd {

void GuildEventLeaderboardPopup::RefreshStaticData()
{
    _tabWidget->SetTabTitle(REWARD_TAB, "EVENTS_LEADERBOARD_REWARD_TAB"_key.GetReadable(true));
    _tabWidget->SetTabTitle(LEADERBOARD_TAB, "EVENTS_LEADERBOARD_ELITE_TAB"_key.GetReadable(true));
    // Hidden here, so RefreshContent has no case for it and its index would end in LogUnknownTab.
    _tabWidget->HideTab(GUILD_TAB, true);
}

void GuildEventLeaderboardPopup::RefreshContent(int tabIndex)
{
    if (!BeginTabRefresh(LeaderboardTypeEnum::GUILD)) {
        return;
    }
    switch (tabIndex) {
    case LEADERBOARD_TAB:
        ShowRewardFeedback();
        RefreshSide(LEADERBOARD_TYPE::RANK);
        // Comes after ShowRewardFeedback because it hides the feedback text, which this tab does
        // not keep.
        RefreshSeasonLeaderboard();
        break;
    case REWARD_TAB:
        RefreshRewardTab();
        break;
    default:
        LogUnknownTab(tabIndex);
        break;
    }
}

void GuildEventLeaderboardPopup::RefreshGuildPortrait()
{
    const Ref<GuildConfig>& ownGuild = _guildModel->ownGuild;
    // No guild and a guild without an icon both pass an empty string, which GuildIcon turns into
    // the default icon.
    ShowGuildPortrait(GuildIcon(ownGuild ? ownGuild->icon : std::string()),
                      AssetBundlesHelper::LoadSpriteOrNone(PathHelper::GUILD_RANK_DEFAULT_PATH));
}

void GuildEventLeaderboardPopup::RefreshSidePortrait()
{
    RefreshGuildPortrait();
}

void GuildEventLeaderboardPopup::RefreshLeftSide()
{
    const std::string ownName = OwnGuildName();
    // An own guild listed at position 7 with 1200 points gives (7, 1200). Without an event,
    // without a guild, or with a guild absent from the entries, the loop finds nothing and the
    // side falls back to (0, 0).
    if (KnownEvent() && !ownName.empty()) {
        for (const Ref<LeaderboardEntry>& entry : _leaderboardModel->entries) {
            if (entry->name == ownName) {
                Super::RefreshLeftSide(entry->position, entry->rankingPoints);
                return;
            }
        }
    }
    Super::RefreshLeftSide(0, 0);
}

/// The list shows what has just come as well: until then it held the entries of whatever board was asked for last.
/// Only the list is drawn again, as drawing the tab would ask for the entries again.
void GuildEventLeaderboardPopup::OnLeaderboardEntriesUpdated()
{
    RefreshLeftSide();
    if (_tabWidget->GetCurrentTabIndex() == LEADERBOARD_TAB) {
        RefreshSeasonLeaderboard();
    }
}

void GuildEventLeaderboardPopup::RefreshSeasonLeaderboard()
{
    _feedbackText->Owner().SetActive(false);
    _findMeButton->Owner().SetActive(true);
    const std::vector<Ref<LeaderboardEntry>>& entries = _leaderboardModel->entries;
    _noResultFound->Owner().SetActive(entries.empty());
    const Ref<Sprite> outline = AssetBundlesHelper::LoadSpriteOrNone(PathHelper::GUILD_RANK_DEFAULT_PATH);
    const std::string ownName = OwnGuildName();
    for (int index = 0; index < Count(entries); ++index) {
        const LeaderboardEntry& entry = *entries[index];
        // The empty check keeps a player without a guild from matching an entry whose name is
        // empty.
        const bool isMine = !ownName.empty() && entry.name == ownName;
        GetRankLine(index).SetContentGuild(isMine, std::to_string(entry.position), std::to_string(entry.rankingPoints),
                                           GuildIcon(entry.icon), outline, entry.name);
    }
    _rankLinePool->EndOfRefresh(Count(entries));
}

std::string GuildEventLeaderboardPopup::OwnGuildName() const
{
    const Ref<GuildConfig>& ownGuild = _guildModel->ownGuild;
    return ownGuild ? ownGuild->name : std::string();
}

Ref<Sprite> GuildEventLeaderboardPopup::GuildIcon(const std::string& icon)
{
    const std::string suffix = icon.empty() ? std::string(DEFAULT_GUILD_ICON) : icon;
    return AssetBundlesHelper::LoadSpriteOrFallback(PathHelper::GUILD_ICON_PATH + suffix);
}

} // namespace Halberd
