#pragma once

#include "base/text/Unicode.h"
#include "engine/logging/LiveLogger.h"
#include "game/data/events/EventConfig.h"
#include "game/data/events/EventModel.h"
#include "game/helpers/items/ItemHelper.h"
#include "game/helpers/items/LootTableHelper.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/ui/leaderboards/AbstractLeaderboardPopup.h"

#include <fmt/format.h>

namespace Halberd {

/// What the leaderboard popups of an event share: the event of the battle context, the entries asked for while the
/// event runs, the reward brackets by final place, the countdown to the close, and the left side, which follows the
/// event's updates while the popup shows.
template <class T>
class AbstractEventLeaderboardPopup : public AbstractLeaderboardPopup<T>
{
    DECLARE_TYPE(AbstractEventLeaderboardPopup, AbstractLeaderboardPopup<T>);

public:
    static constexpr int REWARD_TAB = 0;
    static constexpr int LEADERBOARD_TAB = 1;
    static constexpr int GUILD_TAB = 2;

protected:
    using LEADERBOARD_TYPE = typename Super::LEADERBOARD_TYPE;
    using Super::_dateModel;
    using Super::_feedbackText;
    using Super::_findMeButton;
    using Super::_leaderboardCode;
    using Super::_noResultFound;
    using Super::_subTitle;
    using Super::_tabWidget;
    using Super::RefreshLeftSide;
    using Super::teamDeploymentModel;

    void Initialize() override
    {
        eventModel = GetTesselModel<EventModel>(this);
        Super::Initialize();
        OnShow();
        this->hideEnded.Add({this, &Self::OnHide});
    }

    void OnDestroy() override
    {
        Super::OnDestroy();
        this->hideEnded.Remove({this, &Self::OnHide});
        if (eventModel) {
            UnbindEventModel();
        }
    }

    bool ShouldIExecute() override
    {
        const Ref<BattleContext> context = teamDeploymentModel->CurrentBattleContext();
        return context && context->mode == GameMode::EVENT;
    }

    /// The position and points of the player's side.
    virtual void RefreshLeftSide() = 0;

    /// The leaderboard's entries have come, after a request of this popup or of another screen.
    virtual void OnLeaderboardEntriesUpdated() = 0;

    /// The portrait of the side the event ranks: the player, or the player's guild.
    virtual void RefreshSidePortrait() = 0;

    /// The event of the battle context, or none after an error line.
    Ref<EventConfig> CurrentEvent() const
    {
        const Ref<BattleContext> context = teamDeploymentModel->CurrentBattleContext();
        if (!context || !context->eventId) {
            LiveLogger::LogError("Cannot refresh event leaderboard due to null battle context");
            return nullptr;
        }
        const Ref<EventConfig> event = eventModel->idToEventConfig.GetOr(*context->eventId, nullptr);
        if (!event) {
            LiveLogger::LogError(
                fmt::format("Cannot refresh event leaderboard due to not found {0} event", *context->eventId));
        }
        return event;
    }

    /// The same without error lines, for what is drawn every second or on a signal.
    Ref<EventConfig> KnownEvent() const
    {
        const Ref<BattleContext> context = teamDeploymentModel->CurrentBattleContext();
        return context && context->eventId ? eventModel->idToEventConfig.GetOr(*context->eventId, nullptr) : nullptr;
    }

    /// What drawing any tab begins with: the event of the battle context, its entries asked for while it runs, and
    /// the no-result text hidden. None after an error line, and then the tab keeps what it showed.
    Ref<EventConfig> BeginTabRefresh(LeaderboardTypeEnum type)
    {
        const Ref<EventConfig> event = CurrentEvent();
        if (!event) {
            return nullptr;
        }
        RequestEntriesWhileRunning(*event, type);
        _noResultFound->Owner().SetActive(false);
        return event;
    }

    /// The reward tab, alike for players and guilds: the blue feedback, and the brackets beside the side.
    void RefreshRewardTab()
    {
        ShowRewardFeedback();
        RefreshSide(LEADERBOARD_TYPE::REWARD);
        RefreshSeasonReward();
    }

    /// Every tab's list type, and the portrait, place and points of the side the event ranks.
    void RefreshSide(LEADERBOARD_TYPE type)
    {
        this->SetLeaderboardType(type);
        RefreshSidePortrait();
        RefreshLeftSide();
    }

    /// While the event runs, asks for its entries and opens the leaderboard's tab; otherwise locks that tab.
    void RequestEntriesWhileRunning(const EventConfig& event, LeaderboardTypeEnum type)
    {
        const DateTime now = _dateModel->GetCurrentDateTime(event.isTimeZoneGlobal);
        const bool isRunning = now > DateTime::Parse(event.startingTime) && now < DateTime::Parse(event.closingTime);
        if (isRunning) {
            _leaderboardCode = event.leaderboardCode;
            DispatchTessel(this, New<LeaderboardEvent>(LeaderboardEvent::UPDATE_ENTRIES, _leaderboardCode,
                                                       LeaderboardEntriesSortEnum::None, type));
        }
        _tabWidget->LockTab(LEADERBOARD_TAB, !isRunning);
    }

    void ShowRewardFeedback()
    {
        _feedbackText->SetText("FEEDBACK_END_OF_SEASON_REWARD"_key.GetReadable(true));
        _feedbackText->SetColor(CustomColorHelper::CLEAR_BLUE);
        _feedbackText->Owner().SetActive(true);
        _findMeButton->Owner().SetActive(false);
    }

    /// One line for each bracket of final places, marked where the event's position falls. A bracket whose loot table
    /// the configuration lacks still gets its line, without rewards.
    void RefreshSeasonReward()
    {
        const Ref<EventConfig> event = KnownEvent();
        const std::vector<EventLeaderboardRewardConfig> noBrackets;
        const auto& brackets = event ? event->eventLeaderboardRewardConfigs : noBrackets;
        for (int index = 0; index < Count(brackets); ++index) {
            const EventLeaderboardRewardConfig& bracket = brackets[index];
            std::vector<Ref<Sprite>> sprites;
            std::vector<int> quantities;
            std::vector<uint32_t> itemIds;
            for (const Ref<LootReward>& reward : SortedRewards(bracket.rewardId)) {
                const Ref<ItemConfig> item =
                    ItemHelper::GetItem(reward->itemId, *this->_itemsModel, *this->_gearsConfigModel);
                sprites.push_back(AssetBundlesHelper::LoadSpriteOrFallback(item ? item->iconPath : std::string()));
                quantities.push_back(reward->maxQuantity);
                itemIds.push_back(reward->itemId);
            }
            this->GetRewardLine(index).SetContent(
                IsInBracket(event->position, bracket), nullptr, "EVENT_LEADERBOARD_REWARD_TITLE"_key.ToUpper(), "",
                bracket.startPosition, bracket.endPosition, sprites, quantities, itemIds);
        }
        this->_rewardLinePool->EndOfRefresh(Count(brackets));
    }

    /// The time left until the event's close, or nothing without an event.
    void OnClockTicked() override
    {
        const Ref<EventConfig> event = KnownEvent();
        if (!event) {
            _subTitle->SetText("");
            return;
        }
        const DateTime now = _dateModel->GetCurrentDateTime(event->isTimeZoneGlobal);
        const int seconds = static_cast<int>((DateTime::Parse(event->closingTime) - now).TotalSeconds());
        _subTitle->SetText(
            "LEADERBOARD_POPUP_SUBTITLE"_key.ToUpperReplace("{:Timer}", StringFormatHelper::SecondToTime(seconds)));
    }

    Handle<EventModel> eventModel;

private:
    static bool IsInBracket(int position, const EventLeaderboardRewardConfig& bracket)
    {
        const bool isOpenEnded = bracket.endPosition == LeaderboardRewardLineWidget::OPEN_END;
        return position != 0 && position >= bracket.startPosition && (isOpenEnded || position <= bracket.endPosition);
    }

    std::vector<Ref<LootReward>> SortedRewards(uint32_t lootTableId) const
    {
        const LootTable* table = this->_lootTableModel->FindTable(lootTableId);
        if (!table) {
            return {};
        }
        std::vector<Ref<LootReward>> rewards = table->singleLootRewards;
        std::ranges::stable_sort(rewards, [this](const Ref<LootReward>& x, const Ref<LootReward>& y) {
            return LootTableHelper::SortRewards(*x, *y, *this->_itemsModel, *this->_gearsConfigModel) < 0;
        });
        return rewards;
    }

    void OnShow()
    {
        eventModel->eventInfoUpdated.Bind({this, &Self::OnEventInfoUpdated});
        eventModel->leaderboardEntriesUpdated.Bind({this, &Self::OnEntriesUpdatedSignal});
    }

    void OnHide(Vantor::IPopup&) { UnbindEventModel(); }

    void UnbindEventModel()
    {
        eventModel->eventInfoUpdated.Unbind({this, &Self::OnEventInfoUpdated});
        eventModel->leaderboardEntriesUpdated.Unbind({this, &Self::OnEntriesUpdatedSignal});
    }

    void OnEventInfoUpdated(bool) { RefreshLeftSide(); }
    void OnEntriesUpdatedSignal() { OnLeaderboardEntriesUpdated(); }
};

} // namespace Halberd
