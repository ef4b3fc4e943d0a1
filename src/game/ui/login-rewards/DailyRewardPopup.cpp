/*
 * Shows the month's login calendar and the current lifetime tier, and lets the player claim from
 * each. Initialize fetches the models, sets up both buttons and then draws header, lifetime panel
 * and calendar from the player's progression. A press on either button goes through Claim, which
 * dispatches the claim and then reads the progression's list of available logins again. If that
 * list is empty the popup closes after a short delay; otherwise only the part that was claimed
 * from is redrawn.
 */
#include "game/ui/login-rewards/DailyRewardPopup.h"

#include "base/containers/Lists.h"
#include "base/text/Unicode.h"
#include "base/time/DateTime.h"
#include "engine/logging/LiveLogger.h"
#include "engine/loop/Time.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "framework/core/GameParts.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/localization/Localization.h"
#include "game/data/login-rewards/DailyLoginModel.h"
#include "game/data/login-rewards/DailyLoginRewardsConfigModel.h"
#include "game/data/login-rewards/DailyLoginType.h"
#include "game/data/login-rewards/LifetimeLoginRewardsConfigModel.h"
#include "game/data/loot/LootTable.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/flow/events/HubEvents.h"
#include "game/helpers/items/ItemHelper.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/sections/HeaderWidgets.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/presentation/communicator/CommunicatorCommands.h"
#include "game/ui/login-rewards/CalendarItemTileWidget.h"
#include "game/ui/popups/components/PopupCloseButtonComponent.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

// Counts from the first of the date's month to the first of the next, so the day within the month
// has no effect. Any date in February 2024 gives 1 March minus 1 February, which is 29.
int DaysInMonth(DateTime date)
{
    const DateTime first(date.Year(), date.Month(), 1);
    return static_cast<int>((first.AddMonths(1) - first).TotalDays());
}

} // namespace

void DailyRewardPopup::Describe(TypeBuilder<DailyRewardPopup>& type)
{
    type.Field("header", &Self::_header).Required();
    type.Field("daysLeftText", &Self::_daysLeftText).Required();
    type.Field("lifeTimeRewardAmountText", &Self::_lifeTimeRewardAmountText).Required();
    type.Field("lifeTimeCurrentCompletionText", &Self::_lifeTimeCurrentCompletionText).Required();
    type.Field("lifeTimeDescriptionText", &Self::_lifeTimeDescriptionText).Required();
    type.Field("lifeTimeGoalCompletionText", &Self::_lifeTimeGoalCompletionText).Required();
    type.Field("lifeTimeCompletionGauge", &Self::_lifeTimeCompletionGauge).Required();
    type.Field("lifeTimeReward", &Self::_lifeTimeReward).Required();
    type.Field("lifeTimeClaimButton", &Self::_lifeTimeClaimButton).Required();
    type.Field("dailyRewardClaimButton", &Self::_dailyRewardClaimButton).Required();
    type.Field("resetCounter", &Self::_resetCounter).Required();
    type.Field("scrollrect", &Self::_scrollrect).Required();
    type.Field("calendarTilePoolWidget", &Self::_calendarTilePoolWidget).Required();
    type.Field("closeButton", &Self::_closeButton).Required();
}

void DailyRewardPopup::Initialize()
{
    Super::Initialize();
    // The refreshes below read these handles unchecked, so all the models and the grid layout have
    // to be fetched before them.
    _lifetimeRewardsModel = GetModel<LifetimeLoginRewardsConfigModel>();
    _dailyRewardsModel = GetModel<DailyLoginRewardsConfigModel>();
    _itemsModel = GetModel<ItemsConfigModel>();
    _gearsModel = GetModel<GearsConfigModel>();
    _lootTablesModel = GetModel<LootTablesConfigModel>();
    _progressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _dailyLoginModel = GetTesselModel<DailyLoginModel>(this);
    _gridLayout = &_calendarTilePoolWidget->Owner().RequireComponent<GridLayoutGroup>();

    InitClaimButton(*_dailyRewardClaimButton, &Self::OnDailyRewardButtonClicked);
    InitClaimButton(*_lifeTimeClaimButton, &Self::OnLifeTimeClaimButtonClicked);
    RefreshHeader();
    RefreshLifetimePanel();
    RefreshCalendar();
    _header->SetHeader("DAILY_REWARD_TITLE"_key.GetReadable(true));
}

// Gives a button the same title in both states, but a callback only in CALL_TO_ACTION. The
// refreshes then just switch the state by whether there is something to claim.
void DailyRewardPopup::InitClaimButton(HB_StandardButton& button, void (DailyRewardPopup::*handler)(int))
{
    button.InitButton();
    button.SetState(ButtonStateEnum::CALL_TO_ACTION,
                    {.callback = {this, handler}, .title = "CLAIM"_key.GetReadable(true)});
    button.SetState(ButtonStateEnum::LOCK, {.title = "CLAIM"_key.GetReadable(true)});
    // This flag is separate from the state: Claim clears it, and ChangeState in a refresh is not
    // what restores it; CloseAfterDelay does that.
    button.interactable = true;
}

bool DailyRewardPopup::HasClaimable(int dailyLoginType) const
{
    return Contains(_progressionModel->availableDailyLogins, dailyLoginType);
}

void DailyRewardPopup::RefreshHeader()
{
    _header->SetSubTitle("DAILY_REWARD_SUBTITLE"_key.GetReadable(true));
    Dispatch(SendSingleEventCommand{.eventName = "EvPopUpDaily"});
    // The flag has to be read before it is set below, or the popup would be closable every time.
    // With a reward waiting, the first showing gives false and the next one true. Claims do not
    // work this value out again.
    _isClosable = _progressionModel->availableDailyLogins.empty() || _dailyLoginModel->wasDailyLoginOfferShown;
    _closeButton->SetActive(_isClosable);
    _dailyLoginModel->wasDailyLoginOfferShown = true;
}

void DailyRewardPopup::RefreshLifetimePanel()
{
    const std::vector<LifetimeLoginRewardConfig>& tiers = _lifetimeRewardsModel->lifetimeLoginRewardConfigs;
    // Without tiers the whole panel is left as it stands, including the month's countdown further
    // down.
    if (tiers.empty()) {
        return;
    }
    const int lifetime = _progressionModel->uniqueDailyLoginsLifetime;
    // Past the last tier, the last one stays in view, complete.
    const int index = std::min(
        _lifetimeRewardsModel->GetCurrentLifeTimeRewardIndex(lifetime, _progressionModel->availableDailyLogins),
        static_cast<int>(tiers.size()) - 1);
    const LifetimeLoginRewardConfig& tier = At(tiers, index);
    // Tiers store running totals, while the panel counts within one tier. With ends at 10 and 30,
    // index 1 and 17 logins, the goal is 20, progress is 7, 13 days are left and the gauge stands
    // at 0.35. At 35 logins the progress is capped at 20, so the days left never drop below 0.
    const int previousEnd = index == 0 ? 0 : At(tiers, index - 1).end;
    const int goal = tier.end - previousEnd;
    const int progress = std::min(lifetime - previousEnd, goal);

    _daysLeftText->SetText(
        Unicode::ToUpper("NEXT_LIFETIME_REWARD"_key.Replace("{:DaysLeft}", std::to_string(goal - progress))));
    _lifeTimeCurrentCompletionText->SetText(std::to_string(progress));
    _lifeTimeGoalCompletionText->SetText("/" + std::to_string(goal));
    // A tier that spans no days shows a full gauge instead of dividing by zero.
    _lifeTimeCompletionGauge->SetFillAmount(goal > 0 ? static_cast<float>(progress) / static_cast<float>(goal) : 1);

    const Ref<ItemConfig> item = ItemHelper::GetItem(tier.itemId, *_itemsModel, *_gearsModel);
    // An item that is not found clears the picture, while the amount and the description are still
    // written.
    _lifeTimeReward->SetSprite(
        item ? Assets().Load<Sprite>(item->iconPath, AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH) : nullptr);
    _lifeTimeRewardAmountText->SetText(StringFormatHelper::LargeNumberFormat(static_cast<float>(tier.quantity), true));
    _lifeTimeDescriptionText->SetText(
        Unicode::ToUpper("DAILY_REWARDS_LIFETIME_LOGIN"_key.Replace("{:DAYS}", std::to_string(goal))));

    const DateTime now = Time::LocalNow();
    // The countdown runs to local midnight on the first of next month: at 22:00 on 30 April it is
    // 7200 seconds. The text is written once per refresh and does not tick by itself.
    const DateTime nextMonth = DateTime(now.Year(), now.Month(), 1).AddMonths(1);
    const int secondsLeft = static_cast<int>((nextMonth - now).TotalSeconds());
    _resetCounter->SetText(
        "DAILY_REWARDS_TIME_LEFT"_key.ToUpperReplace("{:TIMER}", StringFormatHelper::SecondToTime(secondsLeft)));

    _lifeTimeClaimButton->ChangeState(HasClaimable(DailyLoginType::LIFETIME) ? ButtonStateEnum::CALL_TO_ACTION
                                                                             : ButtonStateEnum::LOCK);
}

// Walks the configured days of the player's reference month and fills one pooled tile for each day
// whose reward can be resolved. Find gives null for a month that is not configured; the loop is
// then skipped, and the pool is told that no tiles are in use.
void DailyRewardPopup::RefreshCalendar()
{
    const std::vector<DailyLoginRewardConfig>* days =
        _dailyRewardsModel->dailyRewardsById.Find(_progressionModel->dailyLoginMonthReference);
    const int daysInMonth = DaysInMonth(Time::LocalNow());
    const int loginDay = _progressionModel->uniqueDailyLoginsMonth;
    const bool isDailyClaimable = HasClaimable(DailyLoginType::DAILY);
    // Kept apart from index so that a skipped entry leaves no gap among the tiles. If the third
    // entry has no loot, the third tile shows day 4, because the day number still comes from
    // index.
    int usedTiles = 0;
    // The shorter of the list and the current month wins: 31 entries in a month of 30 days give at
    // most 30 tiles.
    for (int index = 0; days && index < std::ssize(*days) && index < daysInMonth; ++index) {
        const DailyLoginRewardConfig& entry = At(*days, index);
        const LootTable* table = _lootTablesModel->FindTable(entry.lootTableId);
        if (!table || table->singleLootRewards.empty()) {
            LiveLogger::LogError(fmt::format("Did not found loottable {0} or no Reward in it.", entry.lootTableId));
            continue;
        }
        // Only the first reward of the table is shown, whatever else the table holds.
        const LootReward& reward = *table->singleLootRewards.front();
        const Ref<ItemConfig> item = ItemHelper::GetItem(reward.itemId, *_itemsModel, *_gearsModel);
        if (!item) {
            continue;
        }
        const int day = index + 1;
        // The login count already includes today. With a count of 5, days 1 to 4 are collected,
        // and day 5 is too once the daily claim is gone from the list; day 6 onwards is not.
        const bool isCollected = day < loginDay || (day == loginDay && !isDailyClaimable);
        CalendarItemTileWidget& tile = _calendarTilePoolWidget->GetTile(usedTiles);
        tile.SetCalendarTile(Assets().Load<Sprite>(item->iconPath, AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH),
                             Unicode::ToUpper("DAY_OF_THE_MONTH"_key.Replace("{:Day}", std::to_string(day))),
                             reward.maxQuantity, reward.itemId, entry.upcoming, day == loginDay, isCollected);
        ++usedTiles;
    }
    // Has to come after the loop, when the number of filled tiles is known.
    _calendarTilePoolWidget->EndOfRefresh(usedTiles);
    _dailyRewardClaimButton->ChangeState(isDailyClaimable ? ButtonStateEnum::CALL_TO_ACTION : ButtonStateEnum::LOCK);
    // SetCurrentRewardVisible looks the month up with At, so it is called only when the month is
    // known to be there.
    if (days && !days->empty()) {
        SetCurrentRewardVisible();
    }
}

// Scrolls the calendar in proportion to the row of the current login day, from 0 for the first row
// up to the full overflow for the last.
void DailyRewardPopup::SetCurrentRewardVisible()
{
    const auto& tiles = _calendarTilePoolWidget->GetAllTiles();
    const int count =
        static_cast<int>(_dailyRewardsModel->dailyRewardsById.At(_progressionModel->dailyLoginMonthReference).size());
    const int columns = _gridLayout->ConstraintCount();
    // The number of rows under the first one: 30 days in 7 columns give 4, so 5 rows in all.
    const int rowsBelow = count / columns;
    // A calendar shorter than a row has nowhere to scroll.
    if (rowsBelow == 0 || tiles.empty()) {
        return;
    }
    // The count starts at 1 and rows at 0, hence the minus one; the max keeps a count of 0 in the
    // first row. Day 16 in 7 columns is 15 / 7, row 2.
    const int currentRow = std::max(_progressionModel->uniqueDailyLoginsMonth - 1, 0) / columns;
    const float tileHeight = RectTransform::Of(tiles.front()->Owner()).Size().y;
    const float spacing = _gridLayout->Spacing().y;
    const float viewHeight = RectTransform::Of(_scrollrect->Owner()).Size().y;
    // Content height minus view height, scaled by the row. For row 2 of 4, tiles of 100, spacing
    // of 10 and a view of 300, this is 2/4 * (500 + 40 - 300) = 120. The casts matter, as an
    // integer 2/4 would be 0.
    const float y =
        static_cast<float>(currentRow) / static_cast<float>(rowsBelow) *
        (tileHeight * static_cast<float>(rowsBelow + 1) + spacing * static_cast<float>(rowsBelow) - viewHeight);
    // Content shorter than the view makes y negative, and the max then leaves it at the top.
    RectTransform::Of(_calendarTilePoolWidget->Owner()).SetAnchoredPosition({0, std::max(y, 0.0f)});
}

// The index passed by the button is not used; this handler and the next differ only in the type,
// button and animation they hand to Claim.
void DailyRewardPopup::OnDailyRewardButtonClicked(int)
{
    Claim(DailyLoginType::DAILY, *_dailyRewardClaimButton, "EvClaimDailyAnimationReward");
}

void DailyRewardPopup::OnLifeTimeClaimButtonClicked(int)
{
    Claim(DailyLoginType::LIFETIME, *_lifeTimeClaimButton, "EvClaimLifeTimeAnimationReward");
}

void DailyRewardPopup::Claim(int dailyLoginType, HB_StandardButton& button, std::string_view animationEvent)
{
    // Must be dispatched before the list is read below, since the choice between closing and
    // redrawing rests on the list without the claimed type.
    DispatchTessel(this, New<DailyLoginEvent>(DailyLoginEvent::DAILY_LOGIN_CLAIM, dailyLoginType));
    Dispatch(SendSingleEventCommand{.eventName = std::string(animationEvent), .isDelayed = true});
    Dispatch(SendSingleEventCommand{.eventName = button.Owner().Name() + "EvClaimAnimationButton", .isDelayed = true});
    // Keeps the button from being pressed again for the same claim while the animation plays or
    // the popup waits to close.
    button.interactable = false;
    // The controller has taken the claimed type off the list already.
    if (_progressionModel->availableDailyLogins.empty()) {
        StartRoutine(CloseAfterDelay());
        return;
    }
    // The other reward is still waiting, so the popup stays open. After a daily claim the redraw
    // turns today's tile to the collected look and locks the button.
    if (dailyLoginType == DailyLoginType::DAILY) {
        RefreshCalendar();
    } else {
        RefreshLifetimePanel();
    }
}

// Leaves the claim animation time to play before the popup goes away.
Task<> DailyRewardPopup::CloseAfterDelay()
{
    co_await WaitSeconds(CLOSE_DELAY);
    Close();
    // Switched back on only after the wait, so a claimed button stays dead throughout it.
    _dailyRewardClaimButton->interactable = true;
    _lifeTimeClaimButton->interactable = true;
}

} // namespace Halberd
