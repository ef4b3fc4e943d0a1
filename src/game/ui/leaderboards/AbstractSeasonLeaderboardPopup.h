#pragma once

#include "game/data/events/EventModel.h"
#include "game/ui/leaderboards/AbstractLeaderboardPopup.h"

namespace Halberd {

/// What the leaderboard popups of a season share: the board's list, drawn from what the leaderboard model held when
/// its tab was drawn, is drawn again when the answer to the popup's own request comes, while that tab shows.
template <class T>
class AbstractSeasonLeaderboardPopup : public AbstractLeaderboardPopup<T>
{
    DECLARE_TYPE(AbstractSeasonLeaderboardPopup, AbstractLeaderboardPopup<T>);

protected:
    using Super::_leaderboardCode;
    using Super::_leaderboardModel;
    using Super::_tabWidget;

    void Initialize() override
    {
        Super::Initialize();
        _eventModel = GetTesselModel<EventModel>(this);
        if (this->ShouldIExecute()) {
            _eventModel->leaderboardEntriesUpdated.Bind({this, &Self::OnEntriesUpdatedSignal});
        }
    }

    void OnDestroy() override
    {
        if (_eventModel) {
            _eventModel->leaderboardEntriesUpdated.UnbindAll(this);
        }
        Super::OnDestroy();
    }

    /// Entries have come, for this popup's request or for another screen's.
    virtual void OnLeaderboardEntriesUpdated() = 0;

    /// Whether the entries the model holds are those of this popup's board, of `type`, and the tab that lists them,
    /// `tabIndex`, shows: the answer to another screen's request leaves the list alone.
    bool ShowsAnswerFor(LeaderboardTypeEnum type, int tabIndex) const
    {
        const LeaderboardModel& board = *_leaderboardModel;
        return board.entriesCode == _leaderboardCode && board.entriesType == type &&
               _tabWidget->GetCurrentTabIndex() == tabIndex;
    }

private:
    // Signals bind non-virtual receivers; this hands on to the popup's own.
    void OnEntriesUpdatedSignal() { OnLeaderboardEntriesUpdated(); }

    Handle<EventModel> _eventModel;
};

} // namespace Halberd
