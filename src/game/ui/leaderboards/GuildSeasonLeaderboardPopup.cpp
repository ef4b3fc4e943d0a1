/*
 * Draws the guild season popup from _guildModel->seasonInfo, the own guild's season record and the
 * shared _leaderboardModel->entries. RefreshContent first sends the request for the board, then
 * draws the chosen tab from the data already held; OnLeaderboardEntriesUpdated redraws the list
 * once the answer is in. The reward tab joins two sources in one run of lines, place brackets and
 * then ranks, and highlights the own guild by place before rank. OnClockTicked separately keeps
 * the countdown in the subtitle.
 */
#include "game/ui/leaderboards/GuildSeasonLeaderboardPopup.h"

#include "base/time/DateTime.h"
#include "framework/states/StateController.h"
#include "game/data/guild/GuildConfig.h"
#include "game/data/guild/war/GuildPvpSeasonConfig.h"
#include "game/data/guild/war/GuildPvpSeasonInfoConfig.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/leaderboards/LeaderboardRecords.h"
#include "game/data/loot/LootReward.h"
#include "game/data/pvp/PvpRank.h"
#include "game/flow/states/GuildStates.h"
#include "game/helpers/items/ItemHelper.h"
#include "game/helpers/items/LootTableHelper.h"
#include "game/helpers/paths/PathHelper.h"
#include "game/helpers/text/StringFormatHelper.h"

namespace Halberd {

void GuildSeasonLeaderboardPopup::OnLeaderboardEntriesUpdated()
{
    // Redraws the list alone. Going through RefreshContent would dispatch UPDATE_ENTRIES again,
    // and each answer would cause another request.
    if (ShowsAnswerFor(LeaderboardTypeEnum::GUILD, LEADERBOARD_TAB)) {
        RefreshSeasonLeaderboard();
    }
}

bool GuildSeasonLeaderboardPopup::ShouldIExecute()
{
    const Handle<Vantor::StateController> state = StateMachine().CurrentState();
    // The state handle may be empty, so it is tested before its type is asked for.
    return state && state->Is<GuildHUBState>();
}

void GuildSeasonLeaderboardPopup::RefreshStaticData()
{
    _tabWidget->SetTabTitle(REWARD_TAB, "GUILD_PVP_LEADERBOARD_REWARD_TAB"_key.GetReadable(true));
    _tabWidget->SetTabTitle(LEADERBOARD_TAB, "GUILD_PVP_LEADERBOARD_DIAMOND_TAB"_key.GetReadable(true));
    _tabWidget->HideTab(GUILD_TAB, true);
}

/// Every tab asks for the board again; the list shows what the model holds now.
void GuildSeasonLeaderboardPopup::RefreshContent(int tabIndex)
{
    const Ref<GuildPvpSeasonInfoConfig>& season = _guildModel->seasonInfo;
    // Without a season there is neither a board code to ask for nor anything to draw.
    // RefreshSeasonReward relies on this check, as it dereferences seasonInfo directly.
    if (!season) {
        return;
    }
    // Stored before the dispatch because the event is built from this field.
    _leaderboardCode = season->leaderboardCode;
    DispatchTessel(this, New<LeaderboardEvent>(LeaderboardEvent::UPDATE_ENTRIES, _leaderboardCode,
                                               LeaderboardEntriesSortEnum::None, LeaderboardTypeEnum::GUILD));
    // Cleared for each tab: the ranking sets it again from its entries, while the reward tab never
    // touches it and would keep a message left by an empty ranking.
    _noResultFound->Owner().SetActive(false);
    switch (tabIndex) {
    case LEADERBOARD_TAB:
        // Must precede RefreshSeasonLeaderboard, which reverses what this sets: the text is hidden
        // and the find-me button shown.
        ShowFeedback();
        SetLeaderboardType(LEADERBOARD_TYPE::RANK);
        RefreshGuildPortrait();
        RefreshOwnSide();
        RefreshSeasonLeaderboard();
        break;
    case REWARD_TAB:
        ShowFeedback();
        SetLeaderboardType(LEADERBOARD_TYPE::REWARD);
        RefreshGuildPortrait();
        RefreshOwnSide();
        RefreshSeasonReward();
        break;
    default:
        LogUnknownTab(tabIndex);
        break;
    }
}

void GuildSeasonLeaderboardPopup::OnClockTicked()
{
    const Ref<GuildPvpSeasonInfoConfig>& season = _guildModel->seasonInfo;
    // A missing season and an unreadable end date both leave this empty, and the subtitle then
    // keeps its present text.
    const std::optional<DateTime> end = season ? DateTime::TryParse(season->endDate) : std::nullopt;
    if (!end) {
        return;
    }
    // Measured against the server's UTC time rather than the device clock. With an end at 12:00:00
    // and a server time of 11:58:30, 90 seconds go to the formatter.
    const auto seconds = static_cast<int>((*end - _dateModel->GetCurrentServerUtcDateTime()).TotalSeconds());
    _subTitle->SetText(
        "LEADERBOARD_POPUP_SUBTITLE"_key.ToUpperReplace("{:Timer}", StringFormatHelper::SecondToTime(seconds)));
}

void GuildSeasonLeaderboardPopup::ShowFeedback()
{
    _feedbackText->SetText("GUILD_FEEDBACK_SEASON_REWARD"_key.GetReadable(true));
    _feedbackText->SetColor(CustomColorHelper::CLEAR_BLUE);
    _feedbackText->Owner().SetActive(true);
    _findMeButton->Owner().SetActive(false);
}

void GuildSeasonLeaderboardPopup::RefreshOwnSide()
{
    const Ref<GuildConfig>& guild = _guildModel->ownGuild;
    // A guild may exist without a season record; it is shown like no guild at all, with place and
    // trophies 0.
    if (!guild || !guild->season) {
        RefreshLeftSide(0, 0);
        return;
    }
    RefreshLeftSide(guild->season->leaderboardPlace, guild->season->trophies);
}

/// The brackets of final places first, then every rank that gives something, from the highest down. The guild's own
/// line stands out: its bracket, or else the rank its trophies reach.
void GuildSeasonLeaderboardPopup::RefreshSeasonReward()
{
    _feedbackText->Owner().SetActive(true);
    _findMeButton->Owner().SetActive(false);
    const GuildPvpSeasonInfoConfig& season = *_guildModel->seasonInfo;
    const Ref<GuildConfig>& guild = _guildModel->ownGuild;
    // Place 0 means unranked and can match no bracket; the rank comparison further down decides
    // the highlight instead.
    const int place = guild && guild->season ? guild->season->leaderboardPlace : 0;
    const Ref<PvpRank> currentRank = guild && guild->season ? guild->season->currentRank : nullptr;
    const Ref<PvpRank> top = TopRank();
    const Ref<Sprite> topIcon =
        top ? AssetBundlesHelper::LoadSpriteOrNone(top->GetRankFullIconPath(GameMode::GUILD_PVP)) : nullptr;
    const std::string topName = top ? LocalizationKey(top->LocalizationFriendlyName()).ToUpper() : std::string();

    const std::vector<LeaderboardReward>& brackets = season.leaderboards;
    // Counts on through both loops, so rank lines follow the brackets without a gap and the final
    // value is the total given to EndOfRefresh.
    int line = 0;
    bool placeHighlighted = false;
    for (int index = 0; index < Count(brackets); ++index) {
        const LeaderboardReward& bracket = brackets[index];
        const int previousEnd = index == 0 ? 0 : brackets[index - 1].position;
        // Each bracket stores just its last place, so its range begins after the previous
        // bracket's end. With ends 1, 3 and 10, place 3 fails the first (1 < 3), matches the
        // second (3 >= 3 and 1 < 3) and fails the third, whose previous end is not below 3. The
        // second and third lines read 2 to 3 and 4 to 10. This needs brackets sorted by rising
        // position.
        const bool isMine = place != 0 && bracket.position >= place && (index == 0 || previousEnd < place);
        placeHighlighted = placeHighlighted || isMine;
        std::vector<Ref<Sprite>> sprites;
        std::vector<int> quantities;
        std::vector<uint32_t> itemIds;
        AddRewards(bracket.seasonReward, true, sprites, quantities, itemIds);
        const int start = index == 0 ? bracket.position : previousEnd + 1;
        GetRewardLine(line++).SetContent(isMine, topIcon, topName, "", start, bracket.position, sprites, quantities,
                                         itemIds);
    }
    // Walked backwards because the ranks are stored from lowest to highest, as TopRank also
    // assumes. A rank whose seasonReward is 0 takes up no line number.
    for (auto rank = season.ranks.rbegin(); rank != season.ranks.rend(); ++rank) {
        if ((*rank)->seasonReward == 0) {
            continue;
        }
        std::vector<Ref<Sprite>> sprites;
        std::vector<int> quantities;
        std::vector<uint32_t> itemIds;
        AddRewards((*rank)->seasonReward, false, sprites, quantities, itemIds);
        // A guild already highlighted in a bracket is not marked a second time at its rank. If its
        // current rank gives no reward, that rank was skipped above and no rank line stands out.
        const bool isMine = !placeHighlighted && *rank == currentRank;
        const ReadableText description =
            "MINIMUM_POINTS_FOR_RANK"_key.Replace("{:Quantity}", std::to_string((*rank)->points));
        // The two zeros fill the start and end places, which a rank does not have; the description
        // states the points needed instead.
        GetRewardLine(line++).SetContent(
            isMine, AssetBundlesHelper::LoadSpriteOrNone((*rank)->GetRankFullIconPath(GameMode::GUILD_PVP)),
            LocalizationKey((*rank)->LocalizationFriendlyName()).GetReadable(true), description, 0, 0, sprites,
            quantities, itemIds);
    }
    _rewardLinePool->EndOfRefresh(line);
}

void GuildSeasonLeaderboardPopup::RefreshSeasonLeaderboard()
{
    _feedbackText->Owner().SetActive(false);
    _findMeButton->Owner().SetActive(true);
    const std::vector<Ref<LeaderboardEntry>>& entries = _leaderboardModel->entries;
    _noResultFound->Owner().SetActive(entries.empty());
    const Ref<PvpRank> top = TopRank();
    // Without a top rank the path stays empty, and the lines are drawn with a null outline instead
    // of loading from an empty path.
    const std::string outlinePath = top ? top->GetOutlinePath(GameMode::GUILD_PVP) : std::string();
    const Ref<Sprite> outline = outlinePath.empty() ? nullptr : AssetBundlesHelper::LoadSpriteOrNone(outlinePath);
    const Ref<GuildConfig>& guild = _guildModel->ownGuild;
    const std::string ownName = guild ? guild->name : std::string();
    for (int index = 0; index < Count(entries); ++index) {
        const LeaderboardEntry& entry = *entries[index];
        const std::string icon = entry.portrait.empty() ? std::string(DEFAULT_GUILD_ICON) : entry.portrait;
        // The own guild is recognised by name, and position and points are printed as the entry
        // holds them, not derived from the index.
        GetRankLine(index).SetContentGuild(
            entry.name == ownName, std::to_string(entry.position), std::to_string(entry.rankingPoints),
            AssetBundlesHelper::LoadSpriteOrFallback(PathHelper::GUILD_ICON_PATH + icon), outline, entry.name);
    }
    _rankLinePool->EndOfRefresh(Count(entries));
}

Ref<PvpRank> GuildSeasonLeaderboardPopup::TopRank() const
{
    const Ref<GuildPvpSeasonInfoConfig>& season = _guildModel->seasonInfo;
    // Null without a season or with an empty rank list, so callers must check before using it.
    return season && !season->ranks.empty() ? season->ranks.back() : nullptr;
}

} // namespace Halberd
