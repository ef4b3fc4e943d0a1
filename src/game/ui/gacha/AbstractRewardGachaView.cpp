/*
 * Prepares the common part of a reward screen and leaves what it shows to subclasses. Once ready,
 * it fetches the models, sets up the open button and hides the currency. RefreshAll then runs the
 * subclass's three refresh hooks, and OnClosePopup switches the button off and hides the rest.
 */
#include "game/ui/gacha/AbstractRewardGachaView.h"

#include "engine/scene/SceneObject.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/player/RewardModel.h"
#include "game/data/pvp/PvpModel.h"
#include "game/kit/toolkit/buttons/standard/HB_TitlePriceButton.h"
#include "game/ui/header/CurrencyWidgets.h"
#include "game/ui/items/ItemPoolWidget.h"

namespace Halberd {

void AbstractRewardGachaView::Describe(TypeBuilder<AbstractRewardGachaView>& type)
{
    type.Field("openButton", &Self::_openButton).Required();
    type.Field("currencyWidget", &Self::_currencyWidget).Required();
    type.Field("rewardList", &Self::_rewardList).Required();
}

void AbstractRewardGachaView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _itemsConfigModel = GetModel<ItemsConfigModel>();
    _rewardModel = GetTesselModel<RewardModel>(this);
    _pvpModel = GetTesselModel<PvpModel>(this);
    _guildModel = GetModel<GuildModel>();
    _rewardList->Init(true, true, false);
    _openButton->InitButton();
    const ReadableText title = "OPEN_ANOTHER"_key.GetReadable(true);
    // The callback names a virtual method, so a tap runs the subclass's override. The disabled
    // state below carries the same title but no callback.
    _openButton->SetState(ButtonStateEnum::CALL_TO_ACTION,
                          {.callback = {this, &Self::OnOpenButtonClick}, .title = title});
    _openButton->SetState(ButtonStateEnum::DISABLED, {.title = title});
    _openButton->ChangeState(ButtonStateEnum::DISABLED);
    _currencyWidget->Owner().SetActive(false);
}

void AbstractRewardGachaView::RefreshAll()
{
    RefreshCurrency();
    RefreshRewards();
    RefreshButton();
}

void AbstractRewardGachaView::OnClosePopup()
{
    // RefreshAll does not itself undo these three calls, so the subclass's hooks have to enable
    // the button and show the currency and rewards again.
    _openButton->ChangeState(ButtonStateEnum::DISABLED);
    _currencyWidget->Owner().SetActive(false);
    _rewardList->Owner().SetActive(false);
}

} // namespace Halberd
