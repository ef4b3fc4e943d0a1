/*
 * Draws the tabs of a player-ranked event and the side panel with the player's own place and
 * points. RefreshContent gets the event from BeginTabRefresh, draws nothing without one, and
 * otherwise draws by tab. Entries arrive later: OnLeaderboardEntriesUpdated then redraws the side
 * and, if the ranking tab is open, its list. An event position of 0 stands for a player without a
 * place.
 */
#include "game/ui/leaderboards/EventLeaderboardPopup.h"

#include "game/data/leaderboards/LeaderboardRecords.h"
#include "game/data/pvp/PvpRank.h"

namespace Halberd {

void EventLeaderboardPopup::RefreshStaticData()
{
    _tabWidget->SetTabTitle(REWARD_TAB, "EVENTS_LEADERBOARD_REWARD_TAB"_key.GetReadable(true));
    _tabWidget->SetTabTitle(LEADERBOARD_TAB, "EVENTS_LEADERBOARD_ELITE_TAB"_key.GetReadable(true));
    _tabWidget->SetTabTitle(GUILD_TAB, "LEADERBOARD_GUILD_TAB"_key.GetReadable(true));
    _tabWidget->LockTab(GUILD_TAB, true);
    _tabWidget->HideTab(GUILD_TAB, false);
}

void EventLeaderboardPopup::RefreshContent(int tabIndex)
{
    const Ref<EventConfig> event = BeginTabRefresh(LeaderboardTypeEnum::PLAYER);
    if (!event) {
        return;
    }
    switch (tabIndex) {
    case GUILD_TAB:
        ShowEliteFeedback();
        _feedbackText->Owner().SetActive(false);
        RefreshSide(LEADERBOARD_TYPE::RANK);
        break;
    case LEADERBOARD_TAB:
        ShowEliteFeedback();
        // Just one of the two shows: at position 0 the red text, at position 12, say, the find-me
        // button.
        _feedbackText->Owner().SetActive(event->position == 0);
        _findMeButton->Owner().SetActive(event->position != 0);
        RefreshSide(LEADERBOARD_TYPE::RANK);
        RefreshEliteLeaderboard();
        break;
    case REWARD_TAB:
        RefreshRewardTab();
        break;
    default:
        LogUnknownTab(tabIndex);
        break;
    }
}

void EventLeaderboardPopup::RefreshSidePortrait()
{
    RefreshPlayerPortrait();
}

void EventLeaderboardPopup::RefreshLeftSide()
{
    // Looked up afresh, since an entries update calls this outside a tab draw; without an event
    // both numbers are 0.
    const Ref<EventConfig> event = KnownEvent();
    const int position = event ? event->position : 0;
    const int points = event ? _playerProgressionModel->GetItemQuantity(event->pointItemId) : 0;
    // This class's own RefreshLeftSide hides the base's two-argument overload, so it is reached
    // through Super.
    Super::RefreshLeftSide(position, points);
}

/// Only the list is drawn again: drawing the whole tab would ask for the entries again, and so without end.
void EventLeaderboardPopup::OnLeaderboardEntriesUpdated()
{
    RefreshLeftSide();
    if (_tabWidget->GetCurrentTabIndex() == LEADERBOARD_TAB) {
        RefreshEliteLeaderboard();
    }
}

void EventLeaderboardPopup::ShowEliteFeedback()
{
    const std::vector<Ref<PvpRank>>& ranks = _pvpModel->ranks;
    // Named as the arena names it, in the player's language, rather than by the catalogue's English name.
    const std::string rankName =
        ranks.empty() ? std::string() : LocalizationKey(ranks.back()->LocalizationFriendlyName()).Get();
    // Upper-cased after the replacement, so that the inserted rank name is capitalised too.
    _feedbackText->SetText(Unicode::ToUpper("FEEDBACK_LEADERBOARD"_key.Replace("{:Rank}", rankName)));
    _feedbackText->SetColor(CustomColorHelper::ALERT_RED);
}

void EventLeaderboardPopup::RefreshEliteLeaderboard()
{
    RefreshPlayersLeaderboard();
}

} // namespace Halberd
