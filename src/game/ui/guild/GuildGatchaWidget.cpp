/*
 * Shows or hides the gacha link depending on whether the guild season has an offer that the store
 * accepts. The owner hands over the models through InitializeGatchaLinkWidget and then calls
 * Refresh or RefreshGacha whenever the result may have changed, since nothing here listens for
 * updates. A refresh goes from the season info to its sale's reference, from there to the store
 * offer, and then to the offer's currency and icons.
 */
#include "game/ui/guild/GuildGatchaWidget.h"

#include "engine/logging/LiveLogger.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/war/GuildPvpSeasonInfoConfig.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/store/StoreModel.h"
#include "game/data/store/StoreOffer.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/ui/gacha/GachaLinkWidget.h"

namespace Halberd {

void GuildGatchaWidget::Describe(TypeBuilder<GuildGatchaWidget>& type)
{
    type.Field("gachaLinkWidget", &Self::_gachaLinkWidget);
}

void GuildGatchaWidget::InitializeGatchaLinkWidget(StoreModel& storeModel, PlayerSessionModel& playerSessionModel,
                                                   PlayerProgressionModel& playerProgressionModel,
                                                   ApplicationStateProxyService& stateProxyService)
{
    // The owner may hand the models over before this widget's own object has ever been shown.
    _storeModel = &storeModel;
    _guildModel = GameAccessor::GetModel<GuildModel>();
    _itemModel = GameAccessor::GetModel<ItemsConfigModel>();
    if (!_gachaLinkWidget) {
        LiveLogger::LogError("No gacha widget for the guild hub view.");
        return;
    }
    _gachaLinkWidget->Initialize(storeModel, playerSessionModel, playerProgressionModel, stateProxyService);
}

void GuildGatchaWidget::Refresh(bool alwaysHide)
{
    // False does not force the link to appear; it leaves the choice to the offer lookup.
    if (alwaysHide) {
        if (_gachaLinkWidget) {
            _gachaLinkWidget->Owner().SetActive(false);
        }
        return;
    }
    RefreshGacha();
}

void GuildGatchaWidget::RefreshGacha()
{
    if (!_gachaLinkWidget) {
        return;
    }
    Ref<StoreOffer> offer;
    if (!_guildModel || !_guildModel->seasonInfo) {
        LiveLogger::LogWarning("There is no GuildSeason Right now");
    } else if (!_guildModel->seasonInfo->gachaSale || _guildModel->seasonInfo->gachaSale->reference == 0) {
        LiveLogger::LogWarning("The guild pvp gacha reference is not set or doesn't exist in the storeModel");
    } else if (_storeModel) {
        offer = _storeModel->FindOfferByReference(_guildModel->seasonInfo->gachaSale->reference);
    }
    // A branch above that finds no sale leaves the offer empty, and the lines below dereference
    // it, so they rely on this check to turn it down. The store test also covers a refresh before
    // initialization, when the item model is unset too.
    if (!_storeModel || !_storeModel->IsOfferDataValid(offer.Get())) {
        _gachaLinkWidget->Owner().SetActive(false);
        return;
    }
    _gachaLinkWidget->Owner().SetActive(true);
    // A free-item gacha shows the icon of its free item instead of its currency. An id that is not
    // in the catalogue leaves the icon empty, and the offer is still shown.
    const uint32_t currencyId = offer->IsFreeItemGacha() ? offer->freeItem : offer->currencyType;
    Ref<Sprite> currencyIcon;
    if (const Ref<ItemConfig> currency = _itemModel->itemsById.GetOr(currencyId, nullptr)) {
        currencyIcon = AssetBundlesHelper::LoadSpriteOrNone(currency->iconPath);
    }
    _gachaLinkWidget->SetOffer(offer, AssetBundlesHelper::LoadSpriteOrNone(offer->visualItemImg),
                               std::move(currencyIcon), true);
}

} // namespace Halberd
