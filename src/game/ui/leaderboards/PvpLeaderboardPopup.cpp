/*
 * Draws the arena season's leaderboard popup, tab by tab, from the PvP model. Each drawing first
 * requests the board's entries, then fills the chosen tab with what is at hand; when the answer
 * arrives, only the elite list is drawn again. The board's code comes from the player session,
 * which has to hold it before the first drawing and loses it on closing. The countdown is written
 * separately on each clock tick.
 */
#include "game/ui/leaderboards/PvpLeaderboardPopup.h"

#include "base/time/DateTime.h"
#include "game/data/leaderboards/LeaderboardRecords.h"
#include "game/data/pvp/PvpRank.h"
#include "game/helpers/text/StringFormatHelper.h"

namespace Halberd {

bool PvpLeaderboardPopup::ShouldIExecute()
{
    return teamDeploymentModel->CurrentGameMode() == GameMode::PVP;
}

void PvpLeaderboardPopup::RefreshStaticData()
{
    _tabWidget->InitTabButton(REWARD_TAB, "PVP_LEADERBOARD_REWARD_TAB"_key.GetReadable(true), {});
    _tabWidget->InitTabButton(ELITE_TAB, "PVP_LEADERBOARD_ELITE_TAB"_key.GetReadable(true), {});
    _tabWidget->InitTabButton(GUILD_TAB, "LEADERBOARD_GUILD_TAB"_key.GetReadable(true), {});
    // The guild tab is locked but not hidden, so players see that it exists.
    _tabWidget->LockTab(GUILD_TAB, true);
    _tabWidget->HideTab(GUILD_TAB, false);
}

/// Every drawing asks for the board again; the list shows what the model holds now.
void PvpLeaderboardPopup::RefreshContent(int tabIndex)
{
    // The code is taken over before the event is built, because the request carries it.
    _leaderboardCode = _playerSessionModel->targetLeaderboardCode;
    DispatchTessel(this, New<LeaderboardEvent>(LeaderboardEvent::UPDATE_ENTRIES, _leaderboardCode,
                                               LeaderboardEntriesSortEnum::None, LeaderboardTypeEnum::PLAYER));
    // Cleared before the switch, so that a message from another tab or an earlier drawing does not
    // stay, and whatever the tab itself draws has the last word.
    _noResultFound->Owner().SetActive(false);
    const PvpModel& pvp = *_pvpModel;
    switch (tabIndex) {
    case REWARD_TAB:
        _feedbackText->SetText("FEEDBACK_END_OF_SEASON_REWARD"_key.GetReadable(true));
        _feedbackText->SetColor(CustomColorHelper::CLEAR_BLUE);
        SetLeaderboardType(LEADERBOARD_TYPE::REWARD);
        RefreshPlayerPortrait();
        RefreshLeftSide(pvp.LeaderboardPlace(), pvp.rankingPoints);
        RefreshSeasonReward();
        break;
    case ELITE_TAB:
        // Hidden for now only: RefreshEliteLeaderboard shows the text again for a player without a
        // place.
        _feedbackText->Owner().SetActive(false);
        SetLeaderboardType(LEADERBOARD_TYPE::RANK);
        RefreshPlayerPortrait();
        RefreshLeftSide(pvp.LeaderboardPlace(), pvp.rankingPoints);
        RefreshEliteLeaderboard();
        break;
    case GUILD_TAB:
        _feedbackText->Owner().SetActive(false);
        SetLeaderboardType(LEADERBOARD_TYPE::RANK);
        RefreshPlayerPortrait();
        RefreshLeftSide(pvp.LeaderboardPlace(), pvp.rankingPoints);
        break;
    default:
        LogUnknownTab(tabIndex);
        break;
    }
}

void PvpLeaderboardPopup::PopupClosedHandler(Vantor::IPopup& popup)
{
    Super::PopupClosedHandler(popup);
    // Cleared last, once the base class has done its own closing. The next opening must then be
    // given its code afresh.
    _playerSessionModel->targetLeaderboardCode.clear();
}

void PvpLeaderboardPopup::OnClockTicked()
{
    const std::optional<DateTime> end = DateTime::TryParse(_pvpModel->end);
    // An end that cannot be parsed counts as 0 seconds, and one that passed 30 seconds ago gives
    // -30; both leave the timer empty in the subtitle instead of showing a wrong time.
    const int seconds = end ? static_cast<int>((*end - _dateModel->GetCurrentServerUtcDateTime()).TotalSeconds()) : 0;
    const std::string timer = seconds > 0 ? StringFormatHelper::SecondToTime(seconds) : std::string();
    _subTitle->SetText("LEADERBOARD_POPUP_SUBTITLE"_key.ToUpperReplace("{:Timer}", timer));
}

bool PvpLeaderboardPopup::IsPlayersTier(int index) const
{
    const PvpModel& pvp = *_pvpModel;
    const int place = pvp.LeaderboardPlace();
    // Place 0 means that the player is not on the board. Without this test, 0 would pass as lying
    // below the first tier's limit.
    if (place == 0 || pvp.currentRank != pvp.EliteRank()) {
        return false;
    }
    const std::vector<LeaderboardReward>& tiers = pvp.leaderboards;
    // Tiers must be sorted by their last place, each beginning after the one before. With last
    // places 1, 10 and 50, place 7 fits index 1 (7 <= 10 and 1 < 7) but not index 2, as 10 < 7 is
    // false. So at most one tier matches. `index` must be valid, as it is not checked.
    return place <= tiers[index].position && (index == 0 || tiers[index - 1].position < place);
}

/// The elite's tiers first, each under the elite rank's look, then every rank that gives something, from the highest
/// down. The player's line stands out: their tier, or else their rank. Each rank is named as the arena names it, in
/// the player's language: the season's own name is the English one.
void PvpLeaderboardPopup::RefreshSeasonReward()
{
    _feedbackText->Owner().SetActive(true);
    _findMeButton->Owner().SetActive(false);
    const PvpModel& pvp = *_pvpModel;
    const Ref<PvpRank> elite = pvp.EliteRank();
    const Ref<Sprite> eliteIcon =
        elite ? AssetBundlesHelper::LoadSpriteOrNone(elite->GetIconPath(GameMode::PVP, true)) : nullptr;
    const std::string eliteName = elite ? LocalizationKey(elite->LocalizationFriendlyName()).ToUpper() : std::string();

    const std::vector<LeaderboardReward>& tiers = pvp.leaderboards;
    // One counter runs through both loops, so the ranks continue on the lines after the tiers, and
    // its final value is the number of lines in use.
    int line = 0;
    bool isTierMarked = false;
    for (int index = 0; index < Count(tiers); ++index) {
        const bool isMine = IsPlayersTier(index);
        isTierMarked = isTierMarked || isMine;
        std::vector<Ref<Sprite>> sprites;
        std::vector<int> quantities;
        std::vector<uint32_t> itemIds;
        AddRewards(tiers[index].seasonReward, true, sprites, quantities, itemIds);
        // A tier stores only its last place, so its start is one past the previous tier's: last
        // places 1, 10 and 50 give the labels 1, 2 - 10 and 11 - 50.
        const int start = index == 0 ? tiers[0].position : tiers[index - 1].position + 1;
        GetRewardLine(line++).SetContent(isMine, eliteIcon, eliteName, "", start, tiers[index].position, sprites,
                                         quantities, itemIds);
    }
    for (auto rank = pvp.ranks.rbegin(); rank != pvp.ranks.rend(); ++rank) {
        // Skipped before a line is taken, so ranks without a reward leave no gap in the list.
        if ((*rank)->seasonReward == 0) {
            continue;
        }
        std::vector<Ref<Sprite>> sprites;
        std::vector<int> quantities;
        std::vector<uint32_t> itemIds;
        AddRewards((*rank)->seasonReward, false, sprites, quantities, itemIds);
        // A marked tier rules out marking the rank as well, so an elite player is not highlighted
        // twice. An elite player whose place lies beyond the last tier has no marked tier and
        // falls back to the elite rank's line, if that rank has a reward.
        const bool isMine = !isTierMarked && *rank == pvp.currentRank;
        const ReadableText description =
            "MINIMUM_POINTS_FOR_RANK"_key.Replace("{:Quantity}", std::to_string((*rank)->points));
        GetRewardLine(line++).SetContent(
            isMine, AssetBundlesHelper::LoadSpriteOrNone((*rank)->GetIconPath(GameMode::PVP, true)),
            LocalizationKey((*rank)->LocalizationFriendlyName()).GetReadable(true), description, 0, 0, sprites,
            quantities, itemIds);
    }
    _rewardLinePool->EndOfRefresh(line);
}

void PvpLeaderboardPopup::RefreshEliteLeaderboard()
{
    const int place = _pvpModel->LeaderboardPlace();
    // The text and the find button exclude each other: there is a row to jump to only when the
    // player has a place.
    _feedbackText->Owner().SetActive(place == 0);
    _findMeButton->Owner().SetActive(place != 0);
    RefreshPlayersLeaderboard();
}

void PvpLeaderboardPopup::OnLeaderboardEntriesUpdated()
{
    if (ShowsAnswerFor(LeaderboardTypeEnum::PLAYER, ELITE_TAB)) {
        RefreshEliteLeaderboard();
    }
}

} // namespace Halberd
