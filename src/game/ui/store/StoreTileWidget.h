/*
 * Declares the view that presents one store offer and the recycled list item that carries such a
 * view. An owner hands an offer in through one of the two SetStoreTile calls and listens to the
 * signals, which hand the same kind of offer back out when the player taps. The tile also serves
 * as receiver for tile and border animations, giving them its layer objects to work on. In the
 * list item the order matters: Init makes the tile, so it has to come before SetupAndSetActive.
 */
#pragma once

#include "base/math/Color.h"
#include "base/signals/Signal.h"
#include "game/data/player/RewardList.h"
#include "game/kit/decoration/animators/TileAnimations.h"
#include "game/kit/toolkit/lists/InfiniteScrollBehaviour.h"
#include "game/ui/store/AbstractStoreOfferView.h"

namespace Engine {
// The header names these types only through handles, references and template arguments, so
// declarations are enough here. A source file that calls into one of them has to include its full
// header.
class Image;
class Sprite;
} // namespace Engine

namespace Halberd {

class BadgeNotificationModel;
class BadgeNotificationWidget;
class ClassicTileEffectWidget;
class GearsConfigModel;
class HB_BaseButton;
class ItemsConfigModel;
class PlayerProgressionModel;
class PricePanelWidget;
class StoreOfferBonusWidget;
class StoreOfferTitleWidget;
class TutorialElementView;
class VIPPanelWidget;
// Declared without a default for Args, which is why _bonusPool below spells out both arguments.
template <class T, class Args>
class TilePoolWidget;

/// The tile of one store offer: its picture, name, countdown, frequency, tags, first-buy bonus and quantity, its price
/// or claim, its decorations and its stock. A tap raises a signal with the offer; the tile buys nothing itself.
class StoreTileWidget final : public AbstractStoreOfferView<StoreTileWidget>,
                              public ITileAnimationReceiver,
                              public IBorderAnimationReceiver
{
    DECLARE_TYPE(StoreTileWidget, AbstractStoreOfferView<StoreTileWidget>);

public:
    static void Describe(TypeBuilder<StoreTileWidget>& type);

    /// The lowest quality level at which animated layers are made.
    static constexpr int ANIMATIONS_MINQUALITYLEVEL = 2;
    // Both colours are hex text while currentBorderColor is a Color, so a conversion lies between
    // them. Read as red, green, blue, "#22A100" is 34, 161, 0.
    static constexpr char FREE_BORDER_COLOR[] = "#22A100";
    static constexpr char DEFAULT_BORDER_COLOR[] = "#0D7CB3";

    /// Before the tile is initialised this only keeps its arguments.
    void SetStoreTile(Ref<StoreOffer> offer, Ref<Sprite> currencyIcon, bool displayPrice, Ref<Sprite> bandImage);
    // Takes no band image from the caller, unlike SetStoreTile.
    void SetStoreTileForGachaContent(Ref<StoreOffer> offer, Ref<Sprite> currencyIcon, bool displayPrice);

    // The layer accessors return bare pointers and pass on no ownership. Border reads its handle
    // directly, so an empty _borderParent has to be expected by whoever uses the result.
    SceneObject* Back() const override;
    SceneObject* Mid() const override;
    SceneObject* Front() const override;
    SceneObject* Border() const override { return _borderParent.Get(); }

    // The signal is returned by reference so that listeners attach to the tile's own one and not
    // to a copy. The offer travels by reference too: a listener that needs it after the call must
    // keep hold of it itself.
    Signal<StoreOffer&>& onGameMoneyTileClicked() { return _onGameMoneyTileClicked; }
    Signal<StoreOffer&>& onRealMoneyTileClicked() { return _onRealMoneyTileClicked; }
    Signal<StoreOffer&>& onClick() { return _onClick; }
    // Returns a reference and so cannot report an absent badge, whereas FrequencyTitle returns a
    // pointer that may be null.
    BadgeNotificationWidget& BadgeNotification() const;
    /// The period of the offer's stock, "RESTOCKED DAILY"; null for a tile without one.
    CustomText* FrequencyTitle() const;

    /// Release the sprites when the tile goes.
    bool AutoreleaseResources = true;

    // A plain public field: assigning it runs no code of the tile, so a new colour does not reach
    // the border picture by itself.
    Color currentBorderColor;

private:
    // These overrides are private, so they are reached through the base class's virtual calls and
    // not through a StoreTileWidget.
    void Initialize() override;
    void OnDisable() override;
    void OnDestroy() override;
    void SpecificBonusesRefresh(const std::vector<StoreOfferBonus>& bonuses) override;
    void SpecificQuantityRefresh(int quantity, int bonus) override;

    void CleanCallbacks();
    void NameButton();
    void Fill();
    void SetFixedPictures();
    void SetOfferPictures();
    void SetPrice(const Ref<Sprite>& currencyIcon);
    void SetAlternativePrice();
    void SetDefaultStyle();
    void SetAnimations();
    void SetStockState();
    void LockTile(bool isLocked);
    void ApplyBorderColor();
    bool IsClaimable() const;
    std::string ClaimText() const;
    // The suffix is a view that owns no text, so it must be copied if it has to outlive the call.
    void QueueEvent(std::string_view suffix) const;
    void Refill();

    void OnTileClicked(int);
    void OnOfferPurchased(StoreOffer& offer, const std::vector<RewardList>& loots);
    void RefreshOutOfStockTimer();
    void RefreshFreeGachaTimer();

    Handle<Image> _backgroundImage;
    Handle<Image> basicCorner;
    Handle<Image> _offerImageSmall;
    Handle<Image> _offerImageBig;
    Handle<Image> _offerImageAdditional;
    Handle<Image> _borderImage;
    Handle<Image> _topBarImage;
    Handle<Image> _bottomBarImage;
    Handle<Image> _disabledOverlay;
    Handle<Image> _outOfStockBackground;
    Handle<Image> _guarantedLootBackground;
    Handle<Image> _currencyBackground;
    Handle<Image> _currencyIcon;
    Handle<Image> _altenativeCurrencyIcon;
    Handle<Image> parallax1Image;
    Handle<Image> parallax2Image;
    Handle<Image> parallax3Image;

    Handle<CustomText> _quantity;
    Handle<CustomText> _oldQuantity;
    Handle<CustomText> _frequencyTitleColor;
    Handle<CustomText> _outOfStockText;
    Handle<CustomText> _guarantedLoot;
    Handle<CustomText> _priceAmount;
    Handle<CustomText> _oldPriceAmount;
    Handle<CustomText> _reductionAmount;
    Handle<CustomText> _refreshTimer;
    Handle<CustomText> _altenativePriceAmount;

    Handle<SceneObject> _altenativePriceRoot;
    Handle<SceneObject> _freeStuffBackground;
    Handle<SceneObject> _classicTileFx;
    Handle<SceneObject> _backParent;
    Handle<SceneObject> _midParent;
    Handle<SceneObject> _frontParent;
    Handle<SceneObject> _borderParent;

    Handle<HB_BaseButton> _tileButton;
    Handle<StoreOfferTitleWidget> storeTileTitleWidget;
    Ref<Template> _bonusTemplate;
    Handle<SceneObject> _bonusParent;
    Handle<TutorialElementView> _tutoElement;
    Handle<VIPPanelWidget> vipPanelWidget;
    Handle<PricePanelWidget> pricePanelWidget;
    Handle<BadgeNotificationWidget> badgeNotification;
    Handle<ClassicTileEffectWidget> classicTileEffect;
    Ref<Sprite> pricebandImageForGachaContent;

    // Starts false and marks whether the tile is initialised. Until then, the next three fields
    // hold what SetStoreTile was given, apart from the offer, which has no field in this class.
    bool _isInit = false;
    Ref<Sprite> _currentCurrencyIcon;
    bool _displayPrice = true;
    Ref<Sprite> currentBandImage;
    // std::monostate has a single value, so the second argument carries no information for a bonus
    // line.
    Handle<TilePoolWidget<StoreOfferBonusWidget, std::monostate>> _bonusPool;

    Handle<ItemsConfigModel> _itemsConfigModel;
    Handle<GearsConfigModel> _gearsConfigModel;
    Handle<BadgeNotificationModel> _badgeNotificationModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;

    Signal<StoreOffer&> _onGameMoneyTileClicked;
    Signal<StoreOffer&> _onRealMoneyTileClicked;
    Signal<StoreOffer&> _onClick;
};

/// One recycled place of the store's list, holding a tile.
class ScrollableStoreTile final : public InfiniteScrollItem
{
    DECLARE_TYPE(ScrollableStoreTile, InfiniteScrollItem);

public:
    static void Describe(TypeBuilder<ScrollableStoreTile>& type);

    /// Makes the tile, named after the template and the holder's place among its siblings, and hides it.
    void Init(Delegate<void(StoreOffer&)> onTileClicked);
    // Asks for neither a price flag nor a band image, so a caller going through the list item
    // cannot choose them as it could with SetStoreTile.
    void SetupAndSetActive(Ref<StoreOffer> offer, Ref<Sprite> currencyIcon);

    // Empty until Init has made the tile, so code that reaches through it must run after that.
    Handle<StoreTileWidget> tile;

private:
    Ref<Template> _tileTemplate;
};

} // namespace Halberd
