/*
 * Draws the guild war popup from two records of _guildModel: leaderboards, which holds the
 * standings, and rewards, which holds the prizes by place. RefreshContent picks the tab, sets the
 * side panel for the guild or the player, and fills either reward lines or rank lines. Either
 * record may be null, so the drawing methods turn a missing one into a count of 0 and read its
 * elements just inside loops bounded by that count. Nothing here requests data; OnClockTicked
 * updates the countdown apart from the tabs.
 */
#include "game/ui/leaderboards/GuildWarLeaderboardPopup.h"

#include "base/text/Unicode.h"
#include "base/time/DateTime.h"
#include "engine/logging/LiveLogger.h"
#include "framework/states/StateController.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/guild/GuildConfig.h"
#include "game/data/guild/war/GuildPvpLeaderboards.h"
#include "game/data/guild/war/GuildPvpWarConfig.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/loot/LootReward.h"
#include "game/data/pvp/PvpRank.h"
#include "game/flow/states/GuildStates.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/items/ItemHelper.h"
#include "game/helpers/items/LootTableHelper.h"
#include "game/helpers/text/StringFormatHelper.h"

namespace Halberd {

void GuildWarLeaderboardPopup::Initialize()
{
    // Both fields are set before the base initialises, so anything it calls in this class already
    // finds them. RefreshGuildRewards dereferences _constantsModel without a check.
    _LeaderboardTypeEnum = LeaderboardTypeEnum::GUILD;
    _constantsModel = GetModel<ConstantsConfigModel>();
    Super::Initialize();
}

bool GuildWarLeaderboardPopup::ShouldIExecute()
{
    const Handle<Vantor::StateController> state = StateMachine().CurrentState();
    // Both conditions are needed: the deployment must be in guild war mode and the current state
    // must be the war choice. The state is tested for null before its type.
    return teamDeploymentModel->CurrentGameMode() == GameMode::GUILD_PVP && state && state->Is<GuildWarChoiceState>();
}

void GuildWarLeaderboardPopup::RefreshStaticData()
{
    _tabWidget->SetTabTitle(GUILD_REWARD_TAB, "GUILD_WAR_LEADERBOARDS_REWARD_TAB"_key.GetReadable(true));
    _tabWidget->SetTabTitle(MVP_REWARD_TAB, "GUILD_WAR_LEADERBOARDS_MVP_TAB"_key.GetReadable(true));
    _tabWidget->SetTabTitle(MVP_TAB, "GUILD_WAR_LEADERBOARDS_MVP_REWARDS_TAB"_key.GetReadable(true));
    _tabWidget->HideTab(MVP_TAB, false);
}

void GuildWarLeaderboardPopup::RefreshContent(int tabIndex)
{
    // Reset before each tab; the two MVP methods turn it on again when the group has no fighters,
    // while the guild reward tab leaves it off.
    _noResultFound->Owner().SetActive(false);
    const Ref<GuildPvpLeaderboardGroupConfig>& boards = _guildModel->leaderboards;
    switch (tabIndex) {
    case GUILD_REWARD_TAB:
        ShowFeedback("GUILD_WAR_LEADERBOARDS_WAR_DESC"_key);
        SetLeaderboardType(LEADERBOARD_TYPE::REWARD);
        RefreshGuildPortrait();
        // Rank 0 stands for a guild without a standing, whether the whole group or just the own
        // guild's record is missing.
        RefreshLeftSide(boards && boards->ownGuildLeaderboard ? boards->ownGuildLeaderboard->rank : 0);
        RefreshGuildRewards();
        break;
    case MVP_REWARD_TAB:
        ShowFeedback("GUILD_WAR_LEADERBOARDS_MVP_DESC"_key);
        SetLeaderboardType(LEADERBOARD_TYPE::REWARD);
        RefreshPlayerPortrait();
        RefreshLeftSide(boards ? boards->bonusRank : 0);
        RefreshMVPRewards();
        break;
    case MVP_TAB:
        _feedbackText->Owner().SetActive(false);
        SetLeaderboardType(LEADERBOARD_TYPE::RANK);
        RefreshPlayerPortrait();
        // A non-null entry also proves that boards is set, because OwnMvpEntry returns null
        // without it; hence boards->bonusRank needs no check of its own.
        if (const GuildPvpWarPlayerLeaderboardConfig* own = OwnMvpEntry()) {
            RefreshLeftSide(boards->bonusRank, own->points);
        }
        RefreshMVPLeaderBoard();
        break;
    default:
        LogUnknownTab(tabIndex);
        break;
    }
    // No tab of this popup finds the player in a longer list.
    _findMeButton->Owner().SetActive(false);
}

void GuildWarLeaderboardPopup::OnClockTicked()
{
    const Ref<GuildPvpWarConfig> war = _guildModel->OwnWar();
    if (!_guildModel->ownGuild || !_subTitle) {
        return;
    }
    // No war and an unreadable date are handled alike. The subtitle is emptied so that an old
    // countdown does not stay on screen.
    const std::optional<DateTime> end = war ? DateTime::TryParse(war->endDate) : std::nullopt;
    if (!end) {
        _subTitle->SetText("");
        LiveLogger::LogWarning("Cannot parse guild war end date.");
        return;
    }
    // The remaining time is taken from the server's UTC clock and cut to whole seconds.
    const auto seconds = static_cast<int>((*end - _dateModel->GetCurrentServerUtcDateTime()).TotalSeconds());
    _subTitle->SetText(
        "LEADERBOARD_POPUP_SUBTITLE"_key.ToUpperReplace("{:Timer}", StringFormatHelper::SecondToTime(seconds)));
}

void GuildWarLeaderboardPopup::ShowFeedback(const LocalizationKey& text)
{
    // Shared by the two reward tabs, which differ in the text alone; the MVP ranking hides this
    // label itself.
    _feedbackText->SetText(text.ToUpper());
    _feedbackText->SetColor(CustomColorHelper::CLEAR_BLUE);
    _feedbackText->Owner().SetActive(true);
}

/// One line a place of the group, each beginning with the season trophies that the place brings; only as many stay as
/// the group has guilds. A place without a reward record has no line, rather than one read past the records.
void GuildWarLeaderboardPopup::RefreshGuildRewards()
{
    const Ref<GuildPvpLeaderboardGroupConfig>& boards = _guildModel->leaderboards;
    const Ref<GuildPvpLeaderboardRewardGroupConfig>& rewards = _guildModel->rewards;
    const int ownRank = boards && boards->ownGuildLeaderboard ? boards->ownGuildLeaderboard->rank : 0;
    const int places = static_cast<int>(_constantsModel->constantsById.At(ConstantsIdHelper::GPVP_GUILD_COUNT));
    // The smallest of three counts wins: with 4 places, 3 reward records and 4 guilds, 3 lines are
    // drawn. A missing rewards or boards record counts as 0, so the loop that dereferences rewards
    // does not run.
    const int lines =
        std::min({places, rewards ? Count(rewards->wars) : 0, boards ? Count(boards->guildLeaderboard) : 0});
    const Ref<ItemConfig> trophy = _itemsModel->itemsById.GetOr(ItemIdHelper::GUILD_SEASON_TROPHY, nullptr);
    for (int place = 0; place < lines; ++place) {
        const GuildPvpLeaderboardRewardConfig& reward = rewards->wars[place];
        // The three lists run in parallel, one index for each reward. If the trophy item is
        // unknown, a null sprite still holds its slot, so the quantity and id of later rewards
        // stay beside their own sprites.
        std::vector<Ref<Sprite>> sprites = {trophy ? AssetBundlesHelper::LoadSpriteOrNone(trophy->iconPath) : nullptr};
        std::vector<int> quantities = {reward.trophyReward};
        std::vector<uint32_t> itemIds = {ItemIdHelper::GUILD_SEASON_TROPHY};
        // Reference 0 means that the place brings trophies and nothing more.
        if (reward.rewardReference != 0) {
            AddRewards(reward.rewardReference, true, sprites, quantities, itemIds);
        }
        // Ranks count from 1 and the loop from 0, so own rank 2 highlights the line with place 1.
        // An own rank of 0 matches no line. Start and end are equal because each line covers a
        // single place.
        GetRewardLine(place).SetContent(ownRank == place + 1, nullptr, "EVENT_LEADERBOARD_REWARD_TITLE"_key.ToUpper(),
                                        "", place + 1, place + 1, sprites, quantities, itemIds);
    }
    _rewardLinePool->EndOfRefresh(lines);
}

/// A whole group's best fighters may outnumber the reward records: those beyond have no line.
void GuildWarLeaderboardPopup::RefreshMVPRewards()
{
    const Ref<GuildPvpLeaderboardGroupConfig>& boards = _guildModel->leaderboards;
    const Ref<GuildPvpLeaderboardRewardGroupConfig>& rewards = _guildModel->rewards;
    const int entries = boards ? Count(boards->bonusLeaderboard) : 0;
    // Follows the number of fighters, not the number of lines.
    _noResultFound->Owner().SetActive(entries == 0);
    // With 12 fighters and 10 reward records, 10 lines are drawn. If either record is missing the
    // result is 0, which guards both dereferences in the loop.
    const int lines = std::min(entries, rewards ? Count(rewards->bonuses) : 0);
    for (int index = 0; index < lines; ++index) {
        std::vector<Ref<Sprite>> sprites;
        std::vector<int> quantities;
        std::vector<uint32_t> itemIds;
        AddRewards(rewards->bonuses[index].rewardReference, false, sprites, quantities, itemIds);
        // The reward at an index belongs to the fighter at the same index, so bonusLeaderboard
        // must be in ranking order.
        const bool isMine = boards->bonusLeaderboard[index]->id == _playerProgressionModel->id;
        GetRewardLine(index).SetContent(isMine, nullptr, "TAG_MVP"_key.ToUpper(), "", index + 1, index + 1, sprites,
                                        quantities, itemIds);
    }
    _rewardLinePool->EndOfRefresh(lines);
}

void GuildWarLeaderboardPopup::RefreshMVPLeaderBoard()
{
    const Ref<GuildPvpLeaderboardGroupConfig>& boards = _guildModel->leaderboards;
    const int entries = boards ? Count(boards->bonusLeaderboard) : 0;
    _noResultFound->Owner().SetActive(entries == 0);
    const std::vector<Ref<PvpRank>>& ranks = _pvpModel->ranks;
    const std::string ownGuildName = _guildModel->ownGuild ? _guildModel->ownGuild->name : std::string();
    for (int index = 0; index < entries; ++index) {
        const GuildPvpWarPlayerLeaderboardConfig& entry = *boards->bonusLeaderboard[index];
        // Two different scores are in use: pvpPoints selects the border and icon of the fighter's
        // arena rank, while points is the score printed on the line and in the side panel.
        const std::string outlinePath =
            PvpHelper::GetRankBorderPathFromRankingPoints(entry.pvpPoints, ranks, GameMode::PVP);
        const std::string iconPath =
            PvpHelper::GetRankIconPathFromRankingPoints(entry.pvpPoints, ranks, GameMode::PVP, false);
        const bool isMe = entry.id == _playerProgressionModel->id;
        // The own line also refreshes the side panel, so both show the same points. The place
        // there comes from bonusRank, whereas the line prints index + 1.
        if (isMe) {
            RefreshLeftSide(boards->bonusRank, entry.points);
        }
        GetRankLine(index).SetContent(entry.id, isMe, entry.guildName == ownGuildName, std::to_string(index + 1),
                                      std::to_string(entry.points), PortraitHelper::LoadPortrait(entry.portrait),
                                      outlinePath.empty() ? nullptr : AssetBundlesHelper::LoadSpriteOrNone(outlinePath),
                                      iconPath.empty() ? nullptr : AssetBundlesHelper::LoadSpriteOrNone(iconPath),
                                      entry.level, entry.username, entry.guildName);
    }
    _rankLinePool->EndOfRefresh(entries);
}

// Finds the player by id with a linear search and returns null without a board or when the player
// is not on it. The pointer does not own the entry: use it at once and do not keep it past a
// change of the model's board.
const GuildPvpWarPlayerLeaderboardConfig* GuildWarLeaderboardPopup::OwnMvpEntry() const
{
    const Ref<GuildPvpLeaderboardGroupConfig>& boards = _guildModel->leaderboards;
    if (!boards) {
        return nullptr;
    }
    for (const Ref<GuildPvpWarPlayerLeaderboardConfig>& entry : boards->bonusLeaderboard) {
        if (entry->id == _playerProgressionModel->id) {
            return entry.Get();
        }
    }
    return nullptr;
}

} // namespace Halberd
