#pragma once

#include "base/log/Console.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "framework/popups/BasePopup.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/constants/ConstantModel.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/find-item/ItemLocatorModel.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/leaderboards/LeaderboardEnums.h"
#include "game/data/leaderboards/LeaderboardModels.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/loot/LootReward.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/data/player/PlayerModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/pvp/PvpModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/time/DateModel.h"
#include "game/data/time/TimeModel.h"
#include "game/flow/events/LeaderboardEvents.h"
#include "game/helpers/items/ItemHelper.h"
#include "game/helpers/items/LootTableHelper.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/paths/PortraitHelper.h"
#include "game/helpers/pvp/PvpHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/tabs/TabPanelWidget.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/guild/GuildPortraitWidgets.h"
#include "game/ui/leaderboards/LeaderboardRankLineWidget.h"
#include "game/ui/leaderboards/LeaderboardRewardLineWidget.h"
#include "game/ui/profile/PlayerPortraitWidget.h"

namespace Halberd {

/// The base of the tabbed leaderboard popups: a tab panel; on the left the portrait of the player or of their guild,
/// with their place and score; on the right one list, of reward tiers or of ranked lines, from two pools under the
/// scroll view; a hint above the list, a text for an empty list, a find-me button and a countdown. A popup that does
/// not apply to the current situation (`ShouldIExecute`) stays inert.
template <class T>
class AbstractLeaderboardPopup : public Vantor::BasePopup<T>
{
    DECLARE_TYPE(AbstractLeaderboardPopup, Vantor::BasePopup<T>);

public:
    /// Which list the scroll view shows.
    enum class LEADERBOARD_TYPE
    {
        REWARD,
        RANK
    };

    static void Describe(TypeBuilder<AbstractLeaderboardPopup>& type)
    {
        type.Field("tabWidget", &Self::_tabWidget).Required();
        type.Field("guildPortrait", &Self::_guildPortrait).Required();
        type.Field("playerPortrait", &Self::_playerPortrait).Required();
        type.Field("title", &Self::_title).Required();
        type.Field("subTitle", &Self::_subTitle).Required();
        type.Field("positionText", &Self::_positionText).Required();
        type.Field("positionValue", &Self::_positionValue).Required();
        type.Field("scoreValue", &Self::_scoreValue).Required();
        type.Field("feedbackText", &Self::_feedbackText).Required();
        type.Field("noResultFound", &Self::_noResultFound).Required();
        type.Field("findMeButton", &Self::_findMeButton).Required();
        type.Field("scrollRect", &Self::_scrollRect).Required();
    }

protected:
    /// A tab index that none of the popup's tabs has is told to the console; the shown tab and its content stay.
    static void LogUnknownTab(int tabIndex)
    {
        Console::Log("LEADERBOARD TAB " + std::to_string(tabIndex) + " NOT IMPLEMENTED YET");
    }

    void Initialize() override
    {
        Super::Initialize();
        teamDeploymentModel = this->template GetModel<TeamDeploymentModel>();
        _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
        playerModel = this->template GetModel<PlayerModel>();
        _lootTableModel = this->template GetModel<LootTablesConfigModel>();
        _itemsModel = this->template GetModel<ItemsConfigModel>();
        _gearsConfigModel = this->template GetModel<GearsConfigModel>();
        _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
        _pvpModel = GetTesselModel<PvpModel>(this);
        _leaderboardModel = GetTesselModel<LeaderboardModel>(this);
        _itemLocatorModel = GetTesselModel<ItemLocatorModel>(this);
        _dateModel = GetTesselModel<DateModel>(this);
        _guildModel = this->template GetModel<GuildModel>();
        _constantModel = GetTesselModel<ConstantModel>(this);
        timeModel = this->template GetModel<TimeModel>();
        if (!ShouldIExecute()) {
            return;
        }

        _findMeButton->InitButton();
        _findMeButton->SetState(ButtonStateEnum::NORMAL, {.callback = {this, &Self::OnFindMeButtonClicked}});
        _tabWidget->InitTabs();
        _rewardLinePool =
            _scrollRect->Owner().template GetComponentInChildren<LeaderboardRewardLinePoolWidget>(Inactive::INCLUDE);
        _rankLinePool =
            _scrollRect->Owner().template GetComponentInChildren<LeaderboardRankLinePoolWidget>(Inactive::INCLUDE);
        _noResultFound->SetColor(CustomColorHelper::LOCKED_BLUE_02);
        _noResultFound->Owner().SetActive(false);
        this->closed.Add({this, &Self::OnClosed});
        OpenOnFirstTab();
    }

    void OnDestroy() override
    {
        Super::OnDestroy();
        Unbind();
    }

    /// Whether the popup applies to the game's situation, which each popup reads from the deployment's context.
    virtual bool ShouldIExecute() = 0;

    /// Once an opening has switched to the first tab: the tabs' titles, locks and hidden tabs.
    virtual void RefreshStaticData() = 0;

    /// Draws one tab: the list's type, the left side and the list.
    virtual void RefreshContent(int tabIndex) = 0;

    /// Each second while the popup is open, for the countdown.
    virtual void OnClockTicked() = 0;

    /// The player's own guild on the left, in the border of its season's rank.
    virtual void RefreshGuildPortrait()
    {
        auto [icon, border] = GuildPortraitWidget::SpritesOf(*_guildModel->ownGuild, *_guildModel);
        ShowGuildPortrait(std::move(icon), std::move(border));
    }

    virtual void PopupClosedHandler(Vantor::IPopup&)
    {
        if (ShouldIExecute()) {
            Unbind();
        }
    }

    void ShowGuildPortrait(Ref<Sprite> icon, Ref<Sprite> border)
    {
        _guildPortrait->SetGuildPortrait(std::move(icon), std::move(border));
        _guildPortrait->Owner().SetActive(true);
        _playerPortrait->Owner().SetActive(false);
    }

    void SetLeaderboardType(LEADERBOARD_TYPE type)
    {
        const bool isReward = type == LEADERBOARD_TYPE::REWARD;
        if (isReward) {
            _feedbackText->Owner().SetActive(true);
            _findMeButton->Owner().SetActive(false);
        }
        _scrollRect->content = &RectTransform::Of(isReward ? _rewardLinePool->Owner() : _rankLinePool->Owner());
        _rewardLinePool->Owner().SetActive(isReward);
        _rankLinePool->Owner().SetActive(!isReward);
    }

    /// Adds each single reward of a loot table, in the shared reward order when `sorted`, else the table's own, with
    /// its item's icon, its maximum quantity and its id. An unknown table adds nothing.
    void AddRewards(uint32_t lootTableId, bool sorted, std::vector<Ref<Sprite>>& sprites, std::vector<int>& quantities,
                    std::vector<uint32_t>& itemIds) const
    {
        const LootTable* table = _lootTableModel->FindTable(lootTableId);
        if (!table) {
            return;
        }
        std::vector<Ref<LootReward>> rewards = table->singleLootRewards;
        if (sorted) {
            std::ranges::stable_sort(rewards, [&](const Ref<LootReward>& x, const Ref<LootReward>& y) {
                return LootTableHelper::SortRewards(*x, *y, *_itemsModel, *_gearsConfigModel) < 0;
            });
        }
        for (const Ref<LootReward>& reward : rewards) {
            const Ref<ItemConfig> item = ItemHelper::GetItem(reward->itemId, *_itemsModel, *_gearsConfigModel);
            sprites.push_back(item ? AssetBundlesHelper::LoadSpriteOrNone(item->iconPath) : nullptr);
            quantities.push_back(reward->maxQuantity);
            itemIds.push_back(reward->itemId);
        }
    }

    /// Lines are asked for from index 0 up: each is made, and initialised, by its first request.
    LeaderboardRankLineWidget& GetRankLine(int index) { return LineOf(*_rankLinePool, index); }

    /// A board of players: each line ringed by the arena rank that the player's points reach, the player's own marked.
    void RefreshPlayersLeaderboard()
    {
        const std::vector<Ref<LeaderboardEntry>>& entries = _leaderboardModel->entries;
        _noResultFound->Owner().SetActive(entries.empty());
        const std::vector<Ref<PvpRank>>& ranks = _pvpModel->ranks;
        for (int index = 0; index < Count(entries); ++index) {
            const LeaderboardEntry& entry = *entries[index];
            const bool isMe = entry.hashtag == playerModel->hashtag && entry.username == playerModel->username;
            const Ref<Sprite> outline = AssetBundlesHelper::LoadSpriteOrNone(
                PvpHelper::GetRankBorderPathFromRankingPoints(entry.pvpPoints, ranks, GameMode::PVP));
            const Ref<Sprite> icon = AssetBundlesHelper::LoadSpriteOrNone(
                PvpHelper::GetRankIconPathFromRankingPoints(entry.pvpPoints, ranks, GameMode::PVP, false));
            GetRankLine(index).SetContent(
                entry.id, isMe, false, std::to_string(entry.position), std::to_string(entry.rankingPoints),
                PortraitHelper::LoadPortrait(entry.portrait), outline, icon, entry.level, entry.username, "");
        }
        _rankLinePool->EndOfRefresh(Count(entries));
    }
    LeaderboardRewardLineWidget& GetRewardLine(int index) { return LineOf(*_rewardLinePool, index); }

    /// The place alone, with "NO RANK" in grey for none.
    void RefreshLeftSide(int position)
    {
        _scoreValue->Owner().Parent()->SetActive(false);
        _positionValue->SetText(position != 0 ? ReadableText(std::to_string(position))
                                              : "NO_RANK"_key.GetReadable(true));
        const Color color = position != 0 ? CustomColorHelper::PUR_WHITE : CustomColorHelper::DISABLE_GREY;
        _positionText->SetColor(color);
        _positionValue->SetColor(color);
    }

    void RefreshLeftSide(int position, int score)
    {
        RefreshLeftSide(position);
        _scoreValue->SetText(std::to_string(score));
        _scoreValue->Owner().Parent()->SetActive(true);
    }

    /// The player on the left, in the border and with the icon of their arena rank.
    void RefreshPlayerPortrait()
    {
        const PvpModel& pvp = *_pvpModel;
        const Ref<Sprite> outline = AssetBundlesHelper::LoadSpriteOrNone(
            PvpHelper::GetRankBorderPathFromRankingPoints(pvp.rankingPoints, pvp.ranks, GameMode::PVP));
        const Ref<Sprite> icon = AssetBundlesHelper::LoadSpriteOrNone(
            PvpHelper::GetRankIconPathFromRankingPoints(pvp.rankingPoints, pvp.ranks, GameMode::PVP, false));
        const PlayerProgressionModel& player = *_playerProgressionModel;
        _playerPortrait->SetPlayerPortrait(player.id, PortraitHelper::LoadPortrait(player.portrait), outline, icon,
                                           player.playerLevel, 0, true);
        _playerPortrait->Owner().SetActive(true);
        _guildPortrait->Owner().SetActive(false);
    }

    Handle<TabPanelWidget> _tabWidget;
    Handle<GuildPortraitWidget> _guildPortrait;
    Handle<PlayerPortraitWidget> _playerPortrait;
    Handle<CustomText> _title;
    Handle<CustomText> _subTitle;
    Handle<CustomText> _positionText;
    Handle<CustomText> _positionValue;
    Handle<CustomText> _scoreValue;
    Handle<CustomText> _feedbackText;
    Handle<CustomText> _noResultFound;
    Handle<HB_StandardButton> _findMeButton;
    Handle<ScrollView> _scrollRect;

    Handle<TeamDeploymentModel> teamDeploymentModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<PlayerModel> playerModel;
    Handle<LootTablesConfigModel> _lootTableModel;
    Handle<ItemsConfigModel> _itemsModel;
    Handle<GearsConfigModel> _gearsConfigModel;
    Handle<PlayerSessionModel> _playerSessionModel;
    Handle<PvpModel> _pvpModel;
    Handle<LeaderboardModel> _leaderboardModel;
    Handle<ItemLocatorModel> _itemLocatorModel;
    Handle<DateModel> _dateModel;
    Handle<GuildModel> _guildModel;
    Handle<ConstantModel> _constantModel;
    Handle<TimeModel> timeModel;

    Handle<LeaderboardRewardLinePoolWidget> _rewardLinePool;
    Handle<LeaderboardRankLinePoolWidget> _rankLinePool;

    /// Set by the popup before it asks for entries.
    std::string _leaderboardCode;
    /// A popup of guilds sets it before this Initialize.
    LeaderboardTypeEnum _LeaderboardTypeEnum = LeaderboardTypeEnum::PLAYER;
    /// Whether the list shows the top of the leaderboard, rather than the entries around the player.
    bool _isDisplayingTop = true;

private:
    /// The first drawing of tab 0 comes before the tabs' titles and locks are set.
    void OpenOnFirstTab()
    {
        if (!_tabWidget->onTabSwitched.HasCallback({this, &Self::OnTabSwitched})) {
            _tabWidget->onTabSwitched.Bind({this, &Self::OnTabSwitched});
        }
        timeModel->clockTicked.Unbind({this, &Self::OnClockTickedSignal});
        timeModel->clockTicked.Bind({this, &Self::OnClockTickedSignal});
        _tabWidget->SwitchTab(0);
        RefreshStaticData();
        _isDisplayingTop = true;
    }

    void Unbind()
    {
        if (_tabWidget) {
            _tabWidget->onTabSwitched.Unbind({this, &Self::OnTabSwitched});
        }
        if (timeModel) {
            timeModel->clockTicked.Unbind({this, &Self::OnClockTickedSignal});
        }
    }

    /// The list only redraws: the entries around the player come with the answer to this request.
    void OnFindMeButtonClicked(int)
    {
        const LeaderboardEntriesSortEnum sorting =
            _isDisplayingTop ? LeaderboardEntriesSortEnum::Around : LeaderboardEntriesSortEnum::None;
        _isDisplayingTop = !_isDisplayingTop;
        DispatchTessel(this, New<LeaderboardEvent>(LeaderboardEvent::UPDATE_ENTRIES, _leaderboardCode, sorting,
                                                   _LeaderboardTypeEnum));
        RefreshContent(_tabWidget->GetCurrentTabIndex());
    }

    // Signals bind non-virtual receivers; these hand on to the popup's own.
    void OnTabSwitched(int tabIndex) { RefreshContent(tabIndex); }
    void OnClockTickedSignal() { OnClockTicked(); }
    void OnClosed(Vantor::IPopup& popup) { PopupClosedHandler(popup); }

    template <class Pool>
    static auto& LineOf(Pool& pool, int index)
    {
        if (pool.IsMissing(index)) {
            pool.GetTile(index).Initialize();
        }
        return pool.GetTile(index);
    }
};

} // namespace Halberd
