/*
 * Draws a solo PvP board line by line from the records held so far, and asks for further records
 * as lines without one are drawn. Initialize wires the list, buttons and clock, then starts a
 * routine that measures the viewport, shows the view and starts the first refresh. Each refresh
 * redraws the title, statistics and player area before it sizes the list to the number of ranked
 * players. The first one also waits a few frames, scrolls to the starting line and redraws the
 * lines in view; a frame later `_fullyOpened` is set, and until then lines request no pages.
 * `_playerWidget` and the measured viewport rectangle decide together which navigation button
 * shows.
 */
#pragma once

#include "base/math/Rect.h"
#include "base/tasks/Waits.h"
#include "base/text/Unicode.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/flow/commands/DisplayFloatingTextCommand.h"
#include "game/flow/events/PvpEvents.h"
#include "game/helpers/paths/PortraitHelper.h"
#include "game/helpers/pvp/PvpHelper.h"
#include "game/helpers/text/PlayerNames.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/lists/InfiniteScrollView.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/presentation/loading-times/KPITrackingService.h"
#include "game/ui/leaderboards/SoloPvpLeaderboardWidgets.h"
#include "game/ui/profile/PlayerPortraitWidget.h"
#include "game/ui/pvp/AbstractPvpView.h"

namespace Halberd {

/// A solo PvP leaderboard in a recycling list, of which only the pages asked for are known: a line without a record
/// that scrolls into view asks for the page beyond the record next to it. It opens on the player, keeps the player's
/// place, points and portrait above the list, and shows the season's countdown and the share of ranked players.
template <class T>
class AbstractSoloPvpLeaderboardPopup : public AbstractPvpView<T>
{
    DECLARE_TYPE(AbstractSoloPvpLeaderboardPopup, AbstractPvpView<T>);

public:
    // Where a line without a record has a known neighbour: `Down` when the record above it is
    // held, `Up` when the one below it is, `Jump` when neither is.
    enum class ScrollType
    {
        Jump,
        Up,
        Down
    };

    /// Percent of the viewport added on each side when a line is tested for being seen.
    static constexpr float INFINITE_SCROLL_WORLD_RECT_INCREASE_OFFSET_PERCENT = 1;

    static constexpr const char* LEADERBOARD_MEASURE = "LEADERBOARD";

    // List indexes start at 0 and board positions at 1, so index 0 is position 1. A place of 0
    // means no rank and converts to index -1, which no drawn line matches, because negative
    // indexes return before the comparison.
    static int IndexToPosition(int index) { return index + 1; }
    static int PositionToIndex(int position) { return position - 1; }

    static void Describe(TypeBuilder<AbstractSoloPvpLeaderboardPopup>& type)
    {
        type.Field("stasWidget", &Self::_stasWidget).Required();
        type.Field("infiniteScrollBehavior", &Self::_infiniteScrollBehavior).Required();
        type.Field("noPlayersLabel", &Self::_noPlayersLabel).Required();
        type.Field("title", &Self::_title).Required();
        type.Field("playersInfoWidget", &Self::_playersInfoWidget).Required();
    }

protected:
    using Super::_dateModel;
    using Super::_playerProgressionModel;
    using Super::_pvpModel;
    using Super::_soloPvpLeaderboardModel;
    using Super::timeModel;

    void Initialize() override
    {
        Super::Initialize();
        _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
        _kPITrackingService = GetTesselService<KPITrackingService>();
        // The clock is cleared of this object's earlier bindings first, so that a tick runs
        // TryRefreshTimer once and nothing bound before it.
        timeModel->clockTicked.UnbindAll(this);
        timeModel->clockTicked.Bind({this, &Self::TryRefreshTimer});

        _leaderboard = New<VerticalInfiniteScrollView<SoloPvpLeaderboardLineWidget>>(_infiniteScrollBehavior);
        // The list recycles its line widgets, so a line must be filled anew whenever it is given
        // another index.
        _leaderboard->reindexed.Bind({this, [this](SoloPvpLeaderboardLineWidget& line, int index) {
                                          DoOnLeaderboardTileReindexed(line, index);
                                      }});
        _leaderboard->repositioned.Bind({this, [this](int, int) { RefreshNavigationButtons(); }});
        _leaderboard->onDrag.Bind({this, &Self::RefreshNavigationButtons});

        HB_StandardButton& findMe = _playersInfoWidget->findMeButton();
        findMe.SetState(ButtonStateEnum::NORMAL, {.callback = {this, [this](int state) { FindMe(state); }}});
        findMe.SetState(ButtonStateEnum::DISABLED, {.callback = {this, &Self::OnNavigationDisabled}});
        HB_StandardButton& goToTop = _playersInfoWidget->goToTopButton();
        goToTop.SetState(ButtonStateEnum::NORMAL, {.callback = {this, [this](int state) { GoToTop(state); }}});
        goToTop.SetState(ButtonStateEnum::DISABLED, {.callback = {this, &Self::OnNavigationDisabled}});
        // The view is shown and filled by this routine, not here, since the viewport is measured
        // at the end of the frame.
        this->StartRoutine(OpenAfterFrame());
    }

    void OnDestroy() override
    {
        Super::OnDestroy();
        if (timeModel) {
            timeModel->clockTicked.UnbindAll(this);
        }
        // The place signal is bound in SwitchToVisible, later than Initialize, so a popup
        // destroyed before that has no such binding to remove.
        if (_pvpModel) {
            _pvpModel->leaderboardPlaceUpdated.UnbindAll(this);
        }
    }

    /// The elite's board.
    std::string GetLeaderboardCode() const override
    {
        const Ref<PvpRank> elite = _pvpModel->EliteRank();
        return elite ? elite->leaderboardCode : std::string();
    }

    void RefreshAll() override
    {
        // Movement is stopped before the list is resized and redrawn below, so that leftover
        // scrolling does not carry on over the new content.
        _infiniteScrollBehavior->scroll->StopMovement();
        _noPlayersLabel->SetActive(false);
        PopulateTitle();
        RefreshStatistics();
        // Clears the area to the board's own rank first; PopulatePlayerInfoArea then puts the
        // player's data over it if this board contains the player.
        ResetPlayersInfoPopulation();
        PopulatePlayerInfoArea();
        PopulateLeaderboard();
    }

    // Fills a line from its record, or empties it and asks for the records it lacks. GetRecord
    // takes positions: for index 9, which is position 10, `index` is the position of the line
    // above (9) and `index + 2` that of the line below (11).
    virtual void DoOnLeaderboardTileReindexed(SoloPvpLeaderboardLineWidget& line, int index)
    {
        SoloPvpLeaderboard& board = this->GetLeaderboard();
        const Ref<SoloPvpLeaderboardRecord> record = board.GetRecord(IndexToPosition(index));
        line.Portrait().Owner().SetActive(record != nullptr);
        if (record) {
            CacheOrClearPlayerWidget(line, index);
            PopulateWidgetByRecord(line, *record);
            return;
        }
        // The widget may still show the player it was last used for, so it is emptied before the
        // early returns.
        line.ResetPopulation();
        // No request goes out while the popup is opening, since lines drawn before the list has
        // reached its starting index would ask for pages that nobody looks at, nor while another
        // load is running.
        if (!_fullyOpened || this->IsLoading() || index < 0 || board.rankPlayersCount == 0) {
            return;
        }
        // The first line has no record above it to continue from, so it asks for the top of the
        // board.
        if (index == 0) {
            this->LoadTopPlayers(true);
            return;
        }
        const bool hasAbove = board.GetRecord(index) != nullptr;
        const bool hasBelow = board.GetRecord(index + 2) != nullptr;
        // The player's own line, with neither neighbour known, can be loaded by the player's place
        // instead of by a neighbour's record.
        if (!hasAbove && !hasBelow && index == PositionToIndex(_pvpModel->LeaderboardPlace())) {
            this->LoadAroundPlayers(true);
            return;
        }
        // With both neighbours known the record above wins, and the page after it is requested.
        if (index < static_cast<int>(board.rankPlayersCount)) {
            TryLoadNextPlayers(hasAbove ? ScrollType::Down : (hasBelow ? ScrollType::Up : ScrollType::Jump), index);
        }
    }

    virtual void PopulateTitle()
    {
        // Upper case comes after the replacement: done before, it would also change the `{:Rank}`
        // placeholder, which would then no longer match.
        _title->SetText(Unicode::ToUpper("SPVP_LEADERBOARD_TITLE"_key.Replace("{:Rank}", ShownRankName())));
    }

    /// The board's rank as the arena names it, in the player's language: the season's own name is the English one.
    std::string ShownRankName() const
    {
        const Ref<PvpRank> rank = this->GetRank();
        return rank ? Localization::Get(rank->LocalizationFriendlyName()) : std::string();
    }

    virtual void PopulatePlayerInfoArea()
    {
        if (this->DoesTargetLeaderboardContainThePlayer()) {
            PopulatePlayerInfoAreaWithPlayerData();
        } else {
            ResetPlayersInfoPopulation();
        }
    }

    virtual bool IsNeedToActivateFindPlayerButton()
    {
        return this->DoesTargetLeaderboardContainThePlayer() && !IsPlayerVisibleInScrollview();
    }

    virtual bool IsScrollViewOnTheTop() { return _leaderboard->Index() == 0; }

    virtual bool IsPlayerVisibleInScrollview()
    {
        // `_playerWidget` is set when the player's line is drawn with a record, so until then the
        // player counts as not visible, and the find-me button is offered.
        if (!_playerWidget) {
            return false;
        }
        const std::array<Vector3, 4> corners = _playerWidget->Portrait().PlayerPortraitRectTransform().WorldCorners();
        const auto isInside = [&](Vector3 corner) {
            return corner.x >= _scrollViewportWorldRect.x && corner.x <= _scrollViewportWorldRect.XMax() &&
                   corner.y >= _scrollViewportWorldRect.y && corner.y <= _scrollViewportWorldRect.YMax();
        };
        // Two corners of the portrait stand for the whole line. If either lies outside the widened
        // viewport rectangle, the player counts as out of view.
        return isInside(corners[0]) && isInside(corners[1]);
    }

    virtual void GoToTop(int)
    {
        _leaderboard->SetIndex(0);
        // The buttons depend on the list's index and on where the lines are, so they are refreshed
        // a few frames later, once the list has had time to move.
        this->StartRoutine(WaitFrame(3, {this, &Self::RefreshNavigationButtons}));
    }

    virtual void FindMe(int)
    {
        _leaderboard->SetIndex(GetIndexToFocusOnPlayer());
        this->StartRoutine(WaitFrame(3, {this, &Self::RefreshNavigationButtons}));
    }

    virtual void PopulateLeaderboard()
    {
        // The capacity is the number of ranked players, not of records held, so the scroll length
        // covers the whole board and lines may have no record yet.
        const uint32_t count = this->GetLeaderboard().rankPlayersCount;
        _noPlayersLabel->SetActive(count == 0);
        _leaderboard->SetCapacity(static_cast<int>(count));
        if (_fullyOpened) {
            ReloadActiveArea();
            return;
        }
        // A refresh that comes while the opening wait is pending must not start a second one,
        // which would scroll the list to its starting index again.
        if (!_openingWait) {
            _openingWait = this->StartRoutine(WaitFrame(3, {this, &Self::FinalizeOpening}));
        }
    }

    // Shows exactly one of the two buttons. A player who is on the board but out of view gets
    // find-me; otherwise find-me stays, disabled, when the list is at its top, and go-to-top
    // replaces it anywhere else. The first test wins, so at the top of the list with the player
    // further down, find-me is enabled.
    void RefreshNavigationButtons()
    {
        HB_StandardButton& findMe = _playersInfoWidget->findMeButton();
        HB_StandardButton& goToTop = _playersInfoWidget->goToTopButton();
        if (IsNeedToActivateFindPlayerButton()) {
            findMe.Owner().SetActive(true);
            findMe.ChangeState(ButtonStateEnum::NORMAL);
            goToTop.Owner().SetActive(false);
        } else if (IsScrollViewOnTheTop()) {
            findMe.Owner().SetActive(true);
            findMe.ChangeState(ButtonStateEnum::DISABLED);
            goToTop.Owner().SetActive(false);
        } else {
            findMe.Owner().SetActive(false);
            goToTop.Owner().SetActive(true);
            goToTop.ChangeState(ButtonStateEnum::NORMAL);
        }
    }

    void ResetPlayersInfoPopulation()
    {
        // These are the border and icon of the board's rank, whereas
        // PopulatePlayerInfoAreaWithPlayerData uses those of the player's current rank.
        const Ref<PvpRank> rank = this->GetRank();
        _playersInfoWidget->ResetPopulation(rank ? this->GetCommonSprite(rank->GetOutlinePath(GameMode::PVP)) : nullptr,
                                            rank ? this->GetCommonSprite(rank->GetIconPath(GameMode::PVP, false))
                                                 : nullptr);
    }

    void PopulatePlayerInfoAreaWithPlayerData()
    {
        const PvpModel& pvp = *_pvpModel;
        // Negative points are raised to 0 before the cast, as -1 would otherwise become
        // 4294967295.
        const uint32_t points = static_cast<uint32_t>(std::max(pvp.rankingPoints, 0));
        if (pvp.LeaderboardPlace() != 0) {
            _playersInfoWidget->Populate(pvp.LeaderboardPlace(), points);
        } else {
            // The qualified name calls the base widget's Populate, which takes a text where the
            // place would be.
            _playersInfoWidget->LeaderboardUserInfoWidget::Populate("NO_RANK"_key.ToUpper(), points);
        }
        const PlayerProgressionModel& player = *_playerProgressionModel;
        // The current rank must be set by the time this runs, as its border and icon paths are
        // read below.
        const PvpRank& current = *pvp.currentRank;
        _playersInfoWidget->Portrait().SetPlayerPortrait(
            player.id, PortraitHelper::LoadPortrait(player.portrait),
            this->GetCommonSprite(current.GetOutlinePath(GameMode::PVP)),
            this->GetCommonSprite(current.GetIconPath(GameMode::PVP, false)), player.playerLevel, 0, true);
        RefreshNavigationButtons();
    }

    void PopulateWidgetByRecord(SoloPvpLeaderboardLineWidget& line, const SoloPvpLeaderboardRecord& record)
    {
        line.TryPopulatePointsIcon(this->GetOrLoadPointsIcon());
        // The player's line is recognised by id, so a shared or changed name does not matter.
        const bool isMe = record.id == _playerProgressionModel->id;
        line.Populate(record.position,
                      PlayerNames::Shown(record.username, record.hashtag, PlayerNames::Spelling::JOINED),
                      record.guildName, static_cast<uint32_t>(std::max(record.Points(), 0)), isMe);
        const std::vector<Ref<PvpRank>>& ranks = _pvpModel->ranks;
        // Border and icon follow the record's `pvpPoints`, while the number shown on the line
        // comes from `Points()`.
        line.Portrait().SetPlayerPortrait(record.id, PortraitHelper::LoadPortrait(record.portrait),
                                          this->GetCommonSprite(PvpHelper::GetRankBorderPathFromRankingPoints(
                                              record.pvpPoints, ranks, GameMode::PVP)),
                                          this->GetCommonSprite(PvpHelper::GetRankIconPathFromRankingPoints(
                                              record.pvpPoints, ranks, GameMode::PVP, false)),
                                          record.level, 0, true);
    }

    /// The line of the player, while it is on screen.
    void CacheOrClearPlayerWidget(SoloPvpLeaderboardLineWidget& line, int index)
    {
        // The cached line is dropped when a line is drawn at least as far from the player's place
        // as the buffer and visible lines together, for by then the widget may serve another
        // index. With 4 buffer and 8 visible lines and place 50, drawing position 61 (11 away)
        // keeps it and position 62 (12 away) drops it.
        const int place = _pvpModel->LeaderboardPlace();
        if (IndexToPosition(index) == place && !_playerWidget) {
            _playerWidget = &line;
        } else if (_playerWidget && std::abs(place - IndexToPosition(index)) >=
                                        _leaderboard->BufferTilesCount() + _leaderboard->MinVisibleTilesCount()) {
            _playerWidget.Reset();
        }
    }

    /// The player's line in the middle of the view.
    int GetIndexToFocusOnPlayer()
    {
        // Half the visible lines are put above the player. With 8 visible, place 50 gives 46 and
        // so index 45, while place 3 gives -1, which is clamped to 1 and so index 0. The upper
        // bound is at least 1 even for an empty board, since std::clamp needs its bounds in order.
        const int count = static_cast<int>(this->GetLeaderboard().rankPlayersCount);
        const int position = _pvpModel->LeaderboardPlace() - _leaderboard->MinVisibleTilesCount() / 2;
        return std::clamp(position, 1, std::max(count, 1)) - 1;
    }

    // Besides building the countdown text, this can send a request, so calling it is not free of
    // effects.
    std::string GetTimer()
    {
        // The cast drops fractions: half a second past the end still gives 0. From one full second
        // past it the value is negative, and each call asks for the PvP information again, while
        // the text shows a time of 0.
        const int seconds =
            static_cast<int>((_pvpModel->endDate - _dateModel->GetCurrentServerUtcDateTime()).TotalSeconds());
        if (seconds < 0) {
            DispatchTessel(this, New<PvpEvent>(PvpEvent::PVP_GET_INFO));
        }
        return "LEADERBOARD_POPUP_SUBTITLE"_key.Replace("{:Timer}",
                                                        StringFormatHelper::SecondToTime(std::max(seconds, 0)));
    }

    Task<> WaitFrame(int frames, Action callback)
    {
        // At least one frame passes even for a count of 0, so the callback runs later than the
        // code that started the wait.
        for (int frame = 0; frame < std::max(frames, 1); ++frame) {
            co_await NextFrame();
        }
        callback();
    }

    Handle<LeaderboardStatsWidget> _stasWidget;
    Handle<InfiniteScrollBehaviour> _infiniteScrollBehavior;
    Handle<SceneObject> _noPlayersLabel;
    Handle<CustomText> _title;
    Handle<LeaderboardPlayersInfoWidget> _playersInfoWidget;
    Ref<VerticalInfiniteScrollView<SoloPvpLeaderboardLineWidget>> _leaderboard;
    Handle<KPITrackingService> _kPITrackingService;
    Handle<PlayerSessionModel> _playerSessionModel;

private:
    Task<> OpenAfterFrame()
    {
        co_await EndOfFrame();
        // Corners 0 and 2 are opposite ones, and taking the smaller and larger of each coordinate
        // gives a proper rectangle whichever way they are ordered. A viewport from x 100 to 500 is
        // 400 wide, grows by 4 on each side and becomes 96 to 504. It is measured once, and
        // IsPlayerVisibleInScrollview compares against this result from then on.
        const std::array<Vector3, 4> corners = _infiniteScrollBehavior->scroll->Viewport().WorldCorners();
        const Vector2 min{std::min(corners[0].x, corners[2].x), std::min(corners[0].y, corners[2].y)};
        const Vector2 max{std::max(corners[0].x, corners[2].x), std::max(corners[0].y, corners[2].y)};
        const Vector2 grow = (max - min) * (INFINITE_SCROLL_WORLD_RECT_INCREASE_OFFSET_PERCENT / 100);
        _scrollViewportWorldRect = Rect::FromMinMax(min - grow, max + grow);
        SwitchToVisible();
    }

    void SwitchToVisible()
    {
        // The list starts empty; PopulateLeaderboard gives it its real size.
        _leaderboard->SetCapacity(0);
        _pvpModel->leaderboardPlaceUpdated.Bind({this, [this] { PopulatePlayerInfoArea(); }});
        // TryRefreshTimer skips ticks until the view is visible, so the countdown starts to update
        // from here.
        this->SetIsVisible(true);
        _playersInfoWidget->TryPopulatePointsIcon(this->GetOrLoadPointsIcon());
        this->TryRefreshAll();
        // The measure ends after the refresh call, so the time that call takes is counted in it.
        // The service is optional.
        if (_kPITrackingService) {
            _kPITrackingService->TryStopAndSend(LEADERBOARD_MEASURE);
        }
    }

    void RefreshStatistics()
    {
        _stasWidget->Populate(
            GetTimer(), Unicode::ToUpper("SPVP_LEADERBOARD_TOTAL_PLAYERS"_key.Replace("{:Rank}", ShownRankName())),
            this->GetLeaderboard().PlayersFraction());
    }

    void TryRefreshTimer()
    {
        if (this->isVisible()) {
            _stasWidget->PopulateTimer(GetTimer());
        }
    }

    void FinalizeOpening()
    {
        // The list opens around the player if this board contains them, else at its top. The
        // reload then draws the lines at that index.
        _leaderboard->SetIndex(this->DoesTargetLeaderboardContainThePlayer() ? GetIndexToFocusOnPlayer() : 0);
        ReloadActiveArea();
    }

    void ReloadActiveArea()
    {
        // Redraws the lines in use in place, as new records or a new count do not by themselves
        // give a line another index.
        for (const auto& [index, line] : _leaderboard->GetActiveArea()) {
            DoOnLeaderboardTileReindexed(*line, index);
        }
        // The flag is set a frame after the lines were drawn, so the first reload only shows
        // records already held; later draws and reloads may request pages.
        this->StartRoutine(WaitFrame(1, {this, [this] {
                                             RefreshNavigationButtons();
                                             _fullyOpened = true;
                                             _openingWait.Reset();
                                         }}));
    }

    /// Asks for the page beyond the record next to a line without one, in the way the list moves.
    void TryLoadNextPlayers(ScrollType type, int index)
    {
        const SoloPvpLeaderboard& board = this->GetLeaderboard();
        // Position of the neighbour whose record the page continues from. For index 20, `Down`
        // starts at position 20, the line above, and asks for the records after it; `Up` starts at
        // position 22, the line below, and asks for those before it.
        const int start = type == ScrollType::Down ? index : index + 2;
        const Ref<SoloPvpLeaderboardRecord> record = board.GetRecord(start);
        // The request names a player by id, so without a record at `start` there is nothing to
        // continue from.
        if (!record) {
            return;
        }
        if (type != ScrollType::Up && start == static_cast<int>(board.rankPlayersCount)) {
            return;
        }
        DispatchTessel(this,
                       GetLeaderboardEvent::Create({.code = GetLeaderboardCode(),
                                                    .userGuid = record->id,
                                                    .area = type == ScrollType::Up ? LeaderboardEntriesSortEnum::Before
                                                                                   : LeaderboardEntriesSortEnum::After,
                                                    .showLoading = true}));
    }

    void OnNavigationDisabled(int)
    {
        // The text is attached to the find-me button, since that is the one
        // RefreshNavigationButtons disables.
        this->Dispatch(DisplayFloatingTextCommand{.transform = &_playersInfoWidget->findMeButton().Owner(),
                                                  .text = "NOTHING_TO_DO"_key.GetReadable(true),
                                                  .duration = 1});
    }

    Handle<Routine> _openingWait;
    // Set once, a frame after the first reload, and not cleared again here: it lets lines request
    // pages, and makes PopulateLeaderboard redraw in place instead of scrolling to the starting
    // index.
    bool _fullyOpened = false;
    Rect _scrollViewportWorldRect;
    Handle<SoloPvpLeaderboardLineWidget> _playerWidget;
};

} // namespace Halberd
