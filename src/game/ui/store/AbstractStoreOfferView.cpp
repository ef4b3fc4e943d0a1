/*
 * Draws the parts that all views of one store offer share, reading them from currentOffer and the
 * models fetched in Initialize. CommonRefresh covers title, countdown and frequency; tags, bonuses
 * and quantities have refreshes of their own that it doesn't call. Widgets are optional, so each
 * refresh skips those the view lacks. Bonuses and quantities are only worked out here and handed
 * to the view's hooks for display.
 */
#include "game/ui/store/AbstractStoreOfferView.h"

#include "base/text/Unicode.h"
#include "engine/scene/SceneObject.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/loot/LootReward.h"
#include "game/data/loot/LootTable.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/store/StoreModel.h"
#include "game/data/time/DateModel.h"
#include "game/data/time/TimeModel.h"
#include "game/helpers/ids/StoreCategoryIdHelper.h"
#include "game/helpers/text/LocalizationHelper.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/helpers/ui/TimerHelper.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/store/StoreTileWidgets.h"

namespace Halberd {

void StoreOfferViewBase::Describe(TypeBuilder<StoreOfferViewBase>& type)
{
    type.Field("title", &Self::_title);
    type.Field("subtitle", &Self::_subtitle);
    type.Field("timer", &Self::_timer);
    type.Field("timerIcon", &Self::_timerIcon);
    type.Field("frequencyWidget", &Self::_frequencyWidget);
    type.Field("tagPanel", &Self::_tagPanel);
}

void StoreOfferViewBase::OnCreate()
{
    _root->SetActive(true);
    Initialize();
}

// May be called more than once, and only the first call does the work. An override that adds its
// own setup has to test IsInitialized before calling this, since the flag is set on the way in.
void StoreOfferViewBase::Initialize()
{
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    _dateModel = GetTesselModel<DateModel>(this);
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    _storeModel = GetTesselModel<StoreModel>(this);
    _lootTablesConfigModel = GetModel<LootTablesConfigModel>();
    _timeModel = GetModel<TimeModel>();
    if (_frequencyWidget) {
        _frequencyWidget->Init();
    }
    if (_tagPanel) {
        _tagPanel->Init();
    }
}

// Without an offer nothing is touched, so the widgets keep their previous content. The guard also
// covers RefreshTitle, which dereferences the offer unchecked.
void StoreOfferViewBase::CommonRefresh()
{
    if (!currentOffer) {
        return;
    }
    RefreshTitle();
    RefreshTimer();
    RefreshVIP();
    RefreshFrequency();
}

void StoreOfferViewBase::RefreshTitle()
{
    if (_title) {
        _title->SetText(Localization::GetReadable(currentOffer->nameKey, true));
    }
}

// Checks the offer itself because it can also run from the clock tick, outside CommonRefresh. The
// text and its icon are shown or hidden together, and a view that lacks either one gets no
// countdown.
void StoreOfferViewBase::RefreshTimer()
{
    if (!_timer || !_timerIcon) {
        return;
    }
    // An offer without an end date, sold out, or running long enough to count as long-time shows
    // no countdown.
    const bool hasCountdown = currentOffer && !currentOffer->endDate.empty() && !currentOffer->IsOutOfStock() &&
                              !currentOffer->IsLongTimeOffer(*_dateModel);
    _timer->Owner().SetActive(hasCountdown);
    _timerIcon->SetActive(hasCountdown);
    if (!hasCountdown) {
        return;
    }

    const int seconds = currentOffer->TimeLeft(*_dateModel);
    // Zero and negative values both read as expired; 1 is the last value shown as a countdown. The
    // colour below is set in either case.
    if (seconds < 1) {
        stringBuilder = "STORE_OFFER_EXPIRED"_key.ToUpper();
    } else {
        stringBuilder = LocalizationHelper::WithLabel("STORE_OFFER_END_IN"_key.ToUpper(),
                                                      StringFormatHelper::SecondToTime(seconds));
    }
    _timer->SetText(stringBuilder);
    _timer->SetColor(TimerHelper::IsTimerEnding(seconds) ? CustomColorHelper::ALERT_RED
                                                         : CustomColorHelper::LIGHT_YELLOW);
}

void StoreOfferViewBase::RefreshFrequency()
{
    if (!_frequencyWidget || !currentOffer) {
        return;
    }
    const std::string key = LocalizationHelper::GetStoreFrequencyKey(static_cast<int>(currentOffer->refreshValue));
    _frequencyWidget->SetFrequency(currentOffer->stock, currentOffer->quantity, Localization::Get(key, true));
}

StoreTagPanelWidget* StoreOfferViewBase::TagPanel() const
{
    return _tagPanel.Get();
}

// Old tags are cleared first so that repeated refreshes don't pile them up. The limited-time tag
// goes in ahead of the offer's own tags. Stock isn't considered here, so a sold-out offer keeps
// that tag although RefreshTimer hides its countdown.
void StoreOfferViewBase::RefreshTags()
{
    if (!_tagPanel || !currentOffer) {
        return;
    }
    _tagPanel->ClearTags();
    if (!currentOffer->endDate.empty() && !currentOffer->IsLongTimeOffer(*_dateModel)) {
        _tagPanel->AddTag("STORE_OFFER_LIMITED_TIME"_key.GetReadable(true), true);
    }
    for (const std::string& tag : currentOffer->tags) {
        _tagPanel->AddTag(Localization::GetReadable(tag), false);
    }
}

// The category test looks at currentOffer while the figures come from the argument, so both should
// be the same offer. For other categories the quantity hook receives zeros and the bonus hook
// isn't called at all.
void StoreOfferViewBase::RefreshBonusAndQuantities(const StoreOffer& offer)
{
    if (!IsCurrencyOrResourceOffer()) {
        SpecificQuantityRefresh(0, 0);
        return;
    }

    std::vector<StoreOfferBonus> bonuses;
    int bonus = 0;
    if (offer.firstBuy && !offer.lootReferences.empty()) {
        const LootTable* table = _lootTablesConfigModel->FindTable(offer.lootReferences.front());
        // A first-drop quantity of 0 means no bonus. With 50 on a first buy, the bonus hook
        // receives one line of 50 and the quantity hook receives 50 beside the offer's quantity;
        // on later buys the list is empty and the bonus is 0.
        if (table && !table->singleLootRewards.empty() && table->singleLootRewards.front()->firstDropQuantity != 0) {
            bonus = table->singleLootRewards.front()->firstDropQuantity;
            bonuses.emplace_back("OFFER_BONUS_FIRST_BUY"_key.ToUpper(), bonus);
        }
    }
    SpecificBonusesRefresh(bonuses);
    SpecificQuantityRefresh(offer.GetQuantity(*_lootTablesConfigModel), bonus);
}

// The early return guards what follows: the category may be absent, and front() on an empty
// reference list would be undefined behaviour.
bool StoreOfferViewBase::IsCurrencyOrResourceOffer() const
{
    if (!currentOffer || !currentOffer->category || currentOffer->lootReferences.empty()) {
        return false;
    }
    const std::string& category = *currentOffer->category;
    const bool isCurrencyCategory =
        category == StoreCategoryIdHelper::CURRENCY_ID || category == StoreCategoryIdHelper::RESOURCES_ID;
    return isCurrencyCategory && _lootTablesConfigModel->lootTablesById.Contains(currentOffer->lootReferences.front());
}

} // namespace Halberd
