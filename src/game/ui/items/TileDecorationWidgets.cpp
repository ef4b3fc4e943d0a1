/*
 * Fills the small widgets around store tiles and reward lists with images, prices and amounts. The
 * price panel, VIP panel and tile effects pass pairs of an image and a path to SetImages, which
 * loads each sprite and shows or hides its image. The other widgets write straight to their texts
 * and colours, so their described fields are required, where the image widgets accept missing
 * ones. Populate and PointTileWidget's SetItemTile set visibility both ways, so those widgets can
 * be filled again.
 */
#include "game/ui/items/TileDecorationWidgets.h"

#include "engine/logging/LiveLogger.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/GameAccessor.h"
#include "framework/core/GameParts.h"
#include "game/data/store/StoreOffer.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/items/ItemTileWidget.h"

namespace Halberd {
namespace {

// Pairs a target with the path of its sprite. The path is a reference, so a pair must not outlive
// the string it names; the callers here build pairs from their own parameters and use them within
// one call.
struct ImageAndPath
{
    Handle<Image> image;
    const std::string& path;
};

/// An image that is there shows the sprite at its path, or the generic icon when that does not load; an empty path
/// gives no sprite and hides it.
void SetImages(std::initializer_list<ImageAndPath> images)
{
    for (const ImageAndPath& entry : images) {
        if (!entry.image) {
            // Skips just this entry; the images after it are still set.
            continue;
        }
        Ref<Sprite> sprite =
            GameAccessor::Assets().Load<Sprite>(entry.path, AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH);
        // Tested before the move below, which leaves `sprite` empty; in the other order each image
        // would be hidden.
        entry.image->Owner().SetActive(sprite != nullptr);
        entry.image->SetSprite(std::move(sprite));
    }
}

} // namespace

void PricePanelWidget::Describe(TypeBuilder<PricePanelWidget>& type)
{
    type.Field("priceBackground", &Self::priceBackground);
    type.Field("oldPriceBackground", &Self::oldPriceBackground);
    type.Field("claimBackground", &Self::claimBackground);
    type.Field("claimBlur", &Self::claimBlur);
    type.Field("claimGlow", &Self::claimGlow);
    type.Field("alternativePriceBackground", &Self::alternativePriceBackground);
    type.Field("reductionLabelImage", &Self::reductionLabelImage);
}

void PricePanelWidget::SetPricePanelImages(const std::string& priceBackgroundUrl,
                                           const std::string& oldPriceBackgroundUrl,
                                           const std::string& claimBackgroundUrl, const std::string& claimBlurUrl,
                                           const std::string& claimGlowUrl,
                                           const std::string& alternativePriceBackgroundUrl,
                                           const std::string& reductionLabelUrl)
{
    // All seven paths are plain strings, so a swapped pair still compiles; match each image to its
    // own path when adding or moving one.
    SetImages({
        {priceBackground, priceBackgroundUrl},
        {oldPriceBackground, oldPriceBackgroundUrl},
        {claimBackground, claimBackgroundUrl},
        {claimBlur, claimBlurUrl},
        {claimGlow, claimGlowUrl},
        {alternativePriceBackground, alternativePriceBackgroundUrl},
        {reductionLabelImage, reductionLabelUrl},
    });
}

void VIPPanelWidget::Describe(TypeBuilder<VIPPanelWidget>& type)
{
    type.Field("vipPanelImage", &Self::vipPanelImage);
    type.Field("vipIcon", &Self::vipIcon);
}

void VIPPanelWidget::SetVIPPanelImages(const std::string& panelImageUrl, const std::string& vipIconUrl)
{
    SetImages({{vipPanelImage, panelImageUrl}, {vipIcon, vipIconUrl}});
}

void ClassicTileEffectWidget::Describe(TypeBuilder<ClassicTileEffectWidget>& type)
{
    type.Field("flare1", &Self::flare1);
    type.Field("flare2", &Self::flare2);
    type.Field("flare3", &Self::flare3);
    type.Field("raysBackground", &Self::raysBackground);
    type.Field("glowImage", &Self::glowImage);
    type.Field("dotImage", &Self::dotImage);
}

void ClassicTileEffectWidget::SetEffectImages(const std::string& flare1Url, const std::string& flare2Url,
                                              const std::string& flare3Url, const std::string& rayBackgroundUrl,
                                              const std::string& glowUrl, const std::string& dotUrl)
{
    SetImages({
        {flare1, flare1Url},
        {flare2, flare2Url},
        {flare3, flare3Url},
        {raysBackground, rayBackgroundUrl},
        {glowImage, glowUrl},
        {dotImage, dotUrl},
    });
}

void BonusItemTileWidget::Describe(TypeBuilder<BonusItemTileWidget>& type)
{
    type.Field("bonusBackground", &Self::_bonusBackground).Required();
    type.Field("bonusTitle", &Self::_bonusTitle).Required();
    type.Field("itemTile", &Self::_itemTile).Required();
}

void RealMoneyPriceWidget::Describe(TypeBuilder<RealMoneyPriceWidget>& type)
{
    type.Field("price", &Self::_price).Required();
    type.Field("discountPrice", &Self::_discountPrice).Required();
    type.Field("specialPriceIndicator", &Self::_specialPriceIndicator).Required();
}

// The current price goes to `_discountPrice` even when nothing is reduced, and `_price` holds the
// former one. With a product at 4.99 and an old product at 9.99, both show and the indicator is
// on; without an old product only 4.99 remains.
void RealMoneyPriceWidget::Populate(StoreOffer* offer)
{
    if (!offer) {
        return;
    }
    if (offer->product) {
        // Called before the formatted price is read; a price still absent afterwards gives an
        // empty text.
        offer->product->TryUpdateFormattedPrice();
        _discountPrice->SetText(offer->product->formattedPrice.value_or(""));
    } else {
        LiveLogger::LogWarning("[RealMoneyPriceWidget] offer product is null: " + offer->name);
        // Clears the text so that the price of an earlier offer does not stay.
        _discountPrice->SetText("");
    }

    const bool hasOldProduct = offer->oldProduct != nullptr;
    _specialPriceIndicator->SetActive(hasOldProduct);
    _price->Owner().SetActive(hasOldProduct);
    if (hasOldProduct) {
        offer->oldProduct->TryUpdateFormattedPrice();
        _price->SetText(offer->oldProduct->formattedPrice.value_or(""));
    }
}

void BonusItemTileWidget::SetBonusItemTile(const std::string& bonusTitle, Ref<Sprite> icon, int quantity,
                                           uint32_t itemId, int mask, bool isFirst)
{
    // White marks the first bonus tile and yellow the others. The item below is passed as
    // unlocked, so its icon is not greyed.
    _bonusBackground->SetColor(isFirst ? CustomColorHelper::PUR_WHITE : CustomColorHelper::SUN_YELLOW);
    _bonusTitle->SetText(bonusTitle);
    _itemTile->SetItemTile(std::move(icon), quantity, itemId, mask, true);
}

void PointTileWidget::Describe(TypeBuilder<PointTileWidget>& type)
{
    type.Field("minAmount", &Self::_minAmount).Required();
    type.Field("maxAmount", &Self::_maxAmount).Required();
}

void PointTileWidget::OnCreate()
{
    // The image is optional: a tile without one on its own object is left uncoloured.
    if (auto* image = Owner().GetComponent<Image>()) {
        image->SetColor(CustomColorHelper::TILE_LIGHTER);
    }
}

void PointTileWidget::SetItemTile(const std::string& minAmount, const std::string& maxAmount)
{
    // With "10" and "50" both texts show; with an empty minimum its object is hidden and keeps its
    // old text unseen.
    const bool hasMinimum = !minAmount.empty();
    _minAmount->Owner().SetActive(hasMinimum);
    if (hasMinimum) {
        _minAmount->SetText(minAmount);
    }
    _maxAmount->SetText(maxAmount);
}

} // namespace Halberd
