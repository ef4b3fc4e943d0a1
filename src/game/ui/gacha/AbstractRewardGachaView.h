#pragma once

#include "game/net/bridge/VantorComplientView.h"

namespace Halberd {

class CurrencyWidget;
class GuildModel;
class HB_TitlePriceButton;
class ItemPoolWidget;
class ItemsConfigModel;
class PlayerProgressionModel;
class PvpModel;
class RewardModel;

/// What an opening of a gacha outside the store gave, with the button to open another for its price and the player's
/// stock of its currency. It starts disabled and hidden; a gacha of its own fills it after each opening.
class AbstractRewardGachaView : public VantorComplientView
{
    DECLARE_TYPE(AbstractRewardGachaView, VantorComplientView);

public:
    static void Describe(TypeBuilder<AbstractRewardGachaView>& type);

    virtual void RefreshAll();
    virtual void OnOpenButtonClick(int state) {}
    /// The open button is disabled, and the currency and the rewards hidden.
    virtual void OnClosePopup();

protected:
    void OnCustomTesselReady() override;

    virtual void RefreshButton() = 0;
    virtual void RefreshCurrency() = 0;
    virtual void RefreshRewards() = 0;

    Handle<HB_TitlePriceButton> _openButton;
    Handle<CurrencyWidget> _currencyWidget;
    Handle<ItemPoolWidget> _rewardList;

    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<ItemsConfigModel> _itemsConfigModel;
    Handle<RewardModel> _rewardModel;
    Handle<PvpModel> _pvpModel;
    Handle<GuildModel> _guildModel;
};

} // namespace Halberd
