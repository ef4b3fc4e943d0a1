#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Halberd {

class CustomText;
class ItemTileWidget;
class StoreOffer;

/// The images of a store tile's price: each may be absent, and an empty path hides its image.
class PricePanelWidget final : public Component
{
    DECLARE_TYPE(PricePanelWidget, Component);

public:
    static void Describe(TypeBuilder<PricePanelWidget>& type);

    void SetPricePanelImages(const std::string& priceBackgroundUrl, const std::string& oldPriceBackgroundUrl,
                             const std::string& claimBackgroundUrl, const std::string& claimBlurUrl,
                             const std::string& claimGlowUrl, const std::string& alternativePriceBackgroundUrl,
                             const std::string& reductionLabelUrl);

    Handle<Image> priceBackground;
    Handle<Image> oldPriceBackground;
    Handle<Image> claimBackground;
    Handle<Image> claimBlur;
    Handle<Image> claimGlow;
    Handle<Image> alternativePriceBackground;
    Handle<Image> reductionLabelImage;
};

class VIPPanelWidget final : public Component
{
    DECLARE_TYPE(VIPPanelWidget, Component);

public:
    static void Describe(TypeBuilder<VIPPanelWidget>& type);

    void SetVIPPanelImages(const std::string& panelImageUrl, const std::string& vipIconUrl);

    Handle<Image> vipPanelImage;
    Handle<Image> vipIcon;
};

/// The flares, rays, glow and dots behind a store tile.
class ClassicTileEffectWidget final : public Component
{
    DECLARE_TYPE(ClassicTileEffectWidget, Component);

public:
    static void Describe(TypeBuilder<ClassicTileEffectWidget>& type);

    void SetEffectImages(const std::string& flare1Url, const std::string& flare2Url, const std::string& flare3Url,
                         const std::string& rayBackgroundUrl, const std::string& glowUrl, const std::string& dotUrl);

    Handle<Image> flare1;
    Handle<Image> flare2;
    Handle<Image> flare3;
    Handle<Image> raysBackground;
    Handle<Image> glowImage;
    Handle<Image> dotImage;
};

/// The platform store's price of a real-money offer, and the former price beside it when there is one.
class RealMoneyPriceWidget final : public Component
{
    DECLARE_TYPE(RealMoneyPriceWidget, Component);

public:
    static void Describe(TypeBuilder<RealMoneyPriceWidget>& type);

    /// Nothing changes without an offer.
    void Populate(StoreOffer* offer);

private:
    Handle<CustomText> _price;
    Handle<CustomText> _discountPrice;
    Handle<SceneObject> _specialPriceIndicator;
};

/// An item tile under a bonus title, as the store's currency popup lists them.
class BonusItemTileWidget final : public Component
{
    DECLARE_TYPE(BonusItemTileWidget, Component);

public:
    static void Describe(TypeBuilder<BonusItemTileWidget>& type);

    void SetBonusItemTile(const std::string& bonusTitle, Ref<Sprite> icon, int quantity, uint32_t itemId, int mask,
                          bool isFirst);

private:
    Handle<Image> _bonusBackground;
    Handle<CustomText> _bonusTitle;
    Handle<ItemTileWidget> _itemTile;
};

/// The points that a reward list gives, before its items: a range, or its maximum alone.
class PointTileWidget : public Component
{
    DECLARE_TYPE(PointTileWidget, Component);

public:
    static void Describe(TypeBuilder<PointTileWidget>& type);

    /// An empty minimum shows the maximum alone.
    virtual void SetItemTile(const std::string& minAmount, const std::string& maxAmount);

private:
    void OnCreate() override;

    Handle<CustomText> _minAmount;
    Handle<CustomText> _maxAmount;
};

/// The common base of the store's sub-tiles.
class AbstractStoreSubTileWidget : public Component
{
    DECLARE_TYPE(AbstractStoreSubTileWidget, Component);
};

} // namespace Halberd
