/*
 * Draws one offer as a store tile, with its pictures, price or claim label, border, effects, stock
 * state and countdowns, and reports clicks on it. SetStoreTile and Initialize may come in either
 * order: whichever is second runs Fill. Fill first drops the subscriptions left by the previous
 * offer and sets the stock state last, since locking overrides colours chosen earlier. The stock
 * and free-claim countdowns change the offer itself when they run out and then draw the tile again
 * through Refill. ScrollableStoreTile creates such a tile from a template and keeps it hidden
 * until it has an offer.
 */
#include "game/ui/store/StoreTileWidget.h"
#include "game/ui/store/StorePictures.h"

#include "base/object/Global.h"
#include "base/text/Strings.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/TextFitGroup.h"
#include "framework/core/GameParts.h"
#include "framework/extensions/ImageExtensions.h"
#include "game/data/badges/BadgeNotificationModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/store/StoreModel.h"
#include "game/data/time/DateModel.h"
#include "game/data/time/TimeModel.h"
#include "game/helpers/items/ItemHelper.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/paths/PathHelper.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/buttons/HB_BaseButton.h"
#include "game/kit/toolkit/pools/TilePoolWidget.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/kit/toolkit/text/StrikethroughText.h"
#include "game/kit/toolkit/widgets/BadgeNotificationWidget.h"
#include "game/presentation/communicator/CommunicatorCommands.h"
#include "game/ui/items/TileDecorationWidgets.h"
#include "game/ui/store/StoreTileWidgets.h"
#include "game/ui/tutorial/TutorialElementView.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

constexpr char BACKGROUND_CLASSIC[] = "UI/Store/StoreBackgrounds/StoreTile_Background_Classic";
constexpr char BACKGROUND_CORNER[] = "UI/Store/StoreBackgrounds/StoreTile_BackgroundTopLeftCorner_Rarity_00";
constexpr char TITLE_BACKGROUND[] = "UI/Store/StoreBackgrounds/StoreTile_TitleBackground";
constexpr char SQUARE_BRACKETS[] = "UI/Store/StoreBackgrounds/Background_SquareBrackets_Store";
constexpr char SQUARE_BRACKETS_CLAIM[] = "UI/Store/StoreBackgrounds/Background_SquareBracketsClaim_Store";
constexpr char TILE_BORDER[] = "UI/Store/StoreBackgrounds/StoreTile_Border";
constexpr char OUT_OF_STOCK_PANEL[] = "UI/Store/StoreBackgrounds/BgStore_OutOfStock_Panel";
constexpr char FLARE[] = "UI/Store/StoreBackgrounds/StoreTile_BackgroundFlare";
constexpr char RAYS[] = "UI/Store/StoreBackgrounds/StoreTile_BackgroundRays";
constexpr char GLOW[] = "UI/Store/StoreBackgrounds/StoreTile_Glow";
constexpr char DOTS[] = "UI/Store/StoreBackgrounds/StoreTile_BackgroundDots";
constexpr char GRADIENT[] = "UI/Store/StoreBackgrounds/Gradient_Horizontal_StoreAtlas";
constexpr char GRADIENT_SIDE[] = "UI/Store/StoreBackgrounds/Gradient_Horizontal_Side_02";
constexpr char PIXEL[] = "UI/Store/StoreBackgrounds/pixel_StoreAtlas";
constexpr char TAG_BOTTOM[] = "UI/Store/StoreBackgrounds/BgStoreOfferTag_Bottom";
constexpr char VIP_PIXEL[] = "Gfx/Images/GUI/pixel";
constexpr char VIP_ICON[] = "UI/CurrencyIcons/CurrencyIconVip";

// Suffixes that QueueEvent puts after the tile object's name: a tile named Tile3 that gets locked
// sends Tile3_Ev_Store_Tile_Locked.
constexpr char EVENT_FREE[] = "_Ev_Store_Tile_Template_Free";
constexpr char EVENT_LOCKED[] = "_Ev_Store_Tile_Locked";
constexpr char EVENT_UNLOCKED[] = "_Ev_Store_Tile_Unlocked";

// This helper and the next three accept null, because many of the tile's fields are optional and a
// template may leave them out.
void SetPicture(Image* image, std::string_view path)
{
    if (image) {
        image->SetSprite(StorePictures::Load(path));
    }
}

void SetShown(const Component* component, bool isShown)
{
    if (component) {
        component->Owner().SetActive(isShown);
    }
}

// Serves plain scene objects, which are switched directly and not through an owner.
void SetShown(SceneObject* object, bool isShown)
{
    if (object) {
        object->SetActive(isShown);
    }
}

void SetColor(Graphic* graphic, Color color)
{
    if (graphic) {
        graphic->SetColor(color);
    }
}

/// An image that shows the picture at `path`, or is hidden for an empty path.
void ShowOptionalPicture(Image* image, const std::string& path)
{
    if (!image) {
        return;
    }
    // An empty path hides the image and leaves its old sprite in place, so a reused tile doesn't
    // show the previous offer's picture.
    image->Owner().SetActive(!path.empty());
    if (!path.empty()) {
        image->SetSprite(StorePictures::Load(path));
    }
}

std::string LargeNumber(float value, bool isAQuantity)
{
    return StringFormatHelper::LargeNumberFormat(value, isAQuantity,
                                                 StringFormatHelper::LARGE_NUMBER_FORMAT_LONG_LENGTH);
}

} // namespace

// Fields marked Required are used without a null check in the methods below. The optional ones are
// tested before they are dereferenced, so a field that loses its Required mark needs such a test
// wherever it is used.
void StoreTileWidget::Describe(TypeBuilder<StoreTileWidget>& type)
{
    type.Field("backgroundImage", &Self::_backgroundImage);
    type.Field("basicCorner", &Self::basicCorner);
    type.Field("offerImageSmall", &Self::_offerImageSmall).Required();
    type.Field("offerImageBig", &Self::_offerImageBig).Required();
    type.Field("offerImageAdditional", &Self::_offerImageAdditional);
    type.Field("borderImage", &Self::_borderImage);
    type.Field("topBarImage", &Self::_topBarImage);
    type.Field("bottomBarImage", &Self::_bottomBarImage);
    type.Field("disabledOverlay", &Self::_disabledOverlay).Required();
    type.Field("outOfStockBackground", &Self::_outOfStockBackground).Required();
    type.Field("guarantedLootBackground", &Self::_guarantedLootBackground);
    type.Field("currencyBackground", &Self::_currencyBackground).Required();
    type.Field("currencyIcon", &Self::_currencyIcon).Required();
    type.Field("altenativeCurrencyIcon", &Self::_altenativeCurrencyIcon);
    type.Field("parallax1Image", &Self::parallax1Image);
    type.Field("parallax2Image", &Self::parallax2Image);
    type.Field("parallax3Image", &Self::parallax3Image);
    type.Field("quantity", &Self::_quantity).Required();
    type.Field("oldQuantity", &Self::_oldQuantity);
    type.Field("frequencyTitleColor", &Self::_frequencyTitleColor);
    type.Field("outOfStockText", &Self::_outOfStockText).Required();
    type.Field("guarantedLoot", &Self::_guarantedLoot);
    type.Field("priceAmount", &Self::_priceAmount).Required();
    type.Field("oldPriceAmount", &Self::_oldPriceAmount).Required();
    type.Field("reductionAmount", &Self::_reductionAmount).Required();
    type.Field("refreshTimer", &Self::_refreshTimer).Required();
    type.Field("altenativePriceAmount", &Self::_altenativePriceAmount);
    type.Field("altenativePriceRoot", &Self::_altenativePriceRoot);
    type.Field("freeStuffBackground", &Self::_freeStuffBackground);
    type.Field("classicTileFx", &Self::_classicTileFx);
    type.Field("backParent", &Self::_backParent).Required();
    type.Field("midParent", &Self::_midParent).Required();
    type.Field("frontParent", &Self::_frontParent).Required();
    type.Field("borderParent", &Self::_borderParent).Required();
    type.Field("tileButton", &Self::_tileButton).Required();
    type.Field("storeTileTitleWidget", &Self::storeTileTitleWidget);
    type.Field("bonusTemplate", &Self::_bonusTemplate);
    type.Field("bonusParent", &Self::_bonusParent);
    type.Field("tutoElement", &Self::_tutoElement);
    type.Field("vipPanelWidget", &Self::vipPanelWidget);
    type.Field("pricePanelWidget", &Self::pricePanelWidget);
    type.Field("badgeNotification", &Self::badgeNotification).Required();
    type.Field("classicTileEffect", &Self::classicTileEffect);
    type.Field("pricebandImageForGachaContent", &Self::pricebandImageForGachaContent);
}

BadgeNotificationWidget& StoreTileWidget::BadgeNotification() const
{
    return *badgeNotification;
}

CustomText* StoreTileWidget::FrequencyTitle() const
{
    return _frequencyTitleColor.Get();
}

// Below ANIMATIONS_MINQUALITYLEVEL, Back, Mid and Front return null, so an effect that asks for
// its anchor must cope with having none. SetAnimations and LockTile use the fields directly and so
// clear and switch the anchors at every quality level.
SceneObject* StoreTileWidget::Back() const
{
    return Global<QualitySettings>().Level() >= ANIMATIONS_MINQUALITYLEVEL ? _backParent.Get() : nullptr;
}

SceneObject* StoreTileWidget::Mid() const
{
    return Global<QualitySettings>().Level() >= ANIMATIONS_MINQUALITYLEVEL ? _midParent.Get() : nullptr;
}

SceneObject* StoreTileWidget::Front() const
{
    return Global<QualitySettings>().Level() >= ANIMATIONS_MINQUALITYLEVEL ? _frontParent.Get() : nullptr;
}

void StoreTileWidget::Initialize()
{
    // A second pass would add another click handler and another bonus pool.
    if (IsInitialized()) {
        return;
    }
    Super::Initialize();
    _itemsConfigModel = GetModel<ItemsConfigModel>();
    _gearsConfigModel = GetModel<GearsConfigModel>();
    _badgeNotificationModel = GetModel<BadgeNotificationModel>();
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);

    // Starting colours. Some are set again on each fill: the out-of-stock background by
    // SetStockState, the frequency title by SetAnimations.
    SetColor(_backgroundImage.Get(), CustomColorHelper::PUR_WHITE);
    SetColor(_outOfStockBackground.Get(), CustomColorHelper::PUR_WHITE);
    SetColor(_outOfStockText.Get(), CustomColorHelper::PUR_WHITE);
    SetColor(_guarantedLoot.Get(), CustomColorHelper::PUR_WHITE);
    SetColor(_currencyBackground.Get(), CustomColorHelper::PUR_WHITE);
    SetColor(_disabledOverlay.Get(), CustomColorHelper::TILE_LOCK);
    SetColor(_refreshTimer.Get(), CustomColorHelper::ALERT_RED);
    SetColor(_oldPriceAmount.Get(), CustomColorHelper::DISABLE_LIGHT_SKY_BLUE);
    SetColor(_guarantedLootBackground.Get(), CustomColorHelper::TILE_LIGHTER);
    SetColor(_frequencyTitleColor.Get(), CustomColorHelper::ACTIVE_BLUE);
    SetColor(_oldQuantity.Get(), CustomColorHelper::DISABLE_LIGHT_SKY_BLUE);

    _tileButton->onClick.Add({this, &Self::OnTileClicked});
    // Bonus lines need both the template and the parent. Without either there is no pool, and
    // SpecificBonusesRefresh returns at once.
    if (_bonusTemplate && _bonusParent) {
        _bonusPool = &Owner().AddComponent<TilePoolWidget<StoreOfferBonusWidget>>();
        _bonusPool->Init(_bonusTemplate, _bonusParent);
    }
    badgeNotification->Init(_badgeNotificationModel, std::string());

    NameButton();
    // Set once the models, the pool and the badge are ready, because Fill relies on them. An offer
    // that SetStoreTile received earlier was merely stored, and is drawn here.
    _isInit = true;
    if (currentOffer) {
        Fill();
    }
    // Crosses out the old price. The component is added if it isn't there yet, so an existing one
    // is kept.
    _oldPriceAmount->Owner().GetOrAddComponent<StrikethroughText>();
    if (_oldQuantity) {
        _oldQuantity->Owner().GetOrAddComponent<StrikethroughText>();
    }
}

// Before Initialize this just stores its arguments. Afterwards it draws at once, and the offer
// must then not be null, since Fill dereferences it. A null band image stands for the standard
// band.
void StoreTileWidget::SetStoreTile(Ref<StoreOffer> offer, Ref<Sprite> currencyIcon, bool displayPrice,
                                   Ref<Sprite> bandImage)
{
    currentOffer = std::move(offer);
    _currentCurrencyIcon = std::move(currencyIcon);
    _displayPrice = displayPrice;
    currentBandImage = bandImage ? std::move(bandImage) : StorePictures::Load(PathHelper::STORE_TILE_STANDARD_BAND);
    if (_isInit) {
        Fill();
    }
}

void StoreTileWidget::SetStoreTileForGachaContent(Ref<StoreOffer> offer, Ref<Sprite> currencyIcon, bool displayPrice)
{
    // If the template has no such band image, the null passed here makes SetStoreTile take the
    // standard one.
    SetStoreTile(std::move(offer), std::move(currencyIcon), displayPrice, pricebandImageForGachaContent);
}

// The button's name follows the tile's: for a tile named Tile3 it is Tile3_Mask.
void StoreTileWidget::NameButton()
{
    _tileButton->Owner().SetName(Owner().Name() + "_Mask");
}

// Draws the whole tile for currentOffer, which must be set. Tiles are reused for other offers, so
// each step has to undo what the previous offer may have left as well as show the new one.
void StoreTileWidget::Fill()
{
    // A holder renames the tile after making it, so the button follows here too.
    NameButton();
    // Comes before any new binding, so that a countdown of the previous offer can't act on the new
    // one and the purchase handler below is bound once.
    CleanCallbacks();
    _storeModel->offerPurchased.Bind({this, &Self::OnOfferPurchased});
    if (_tutoElement) {
        _tutoElement->SetRef(currentOffer->reference);
    }

    CommonRefresh();
    RefreshTags();
    // The bonus lines are refreshed for currency and resource offers only, and a tile reused from a list for
    // another offer would keep those of the one it showed before.
    if (!IsCurrencyOrResourceOffer()) {
        SpecificBonusesRefresh({});
    }
    // Must follow the clearing above, which would otherwise wipe the bonus lines that this call
    // may draw.
    RefreshBonusAndQuantities(*currentOffer);
    SetFixedPictures();
    SetOfferPictures();

    const bool hasGuarantee = !currentOffer->dropGuarantee.empty();
    SetShown(_guarantedLootBackground.Get(), hasGuarantee);
    if (hasGuarantee && _guarantedLoot) {
        _guarantedLoot->SetText(Localization::GetReadable(currentOffer->dropGuarantee, true));
    }

    if (_displayPrice) {
        SetPrice(_currentCurrencyIcon);
    } else {
        SetShown(_currencyBackground.Get(), false);
    }
    if (currentOffer->IsFreeItemGacha()) {
        SetAlternativePrice();
    } else {
        SetShown(_altenativePriceRoot.Get(), false);
    }

    // The order of these three decides the colours: the default border colour first, then the
    // offer's own border over it, then white bars if the stock state locks the tile.
    SetDefaultStyle();
    SetAnimations();
    SetStockState();
}

// Drops all three clock handlers, since which of them were bound depends on the stock state of the
// offer last drawn. The models are tested because this also runs while the tile is being disabled
// or destroyed.
void StoreTileWidget::CleanCallbacks()
{
    if (_timeModel) {
        _timeModel->clockTicked.Unbind({this, &Self::RefreshOutOfStockTimer});
        _timeModel->clockTicked.Unbind({this, &Self::RefreshFreeGachaTimer});
        _timeModel->clockTicked.Unbind({this, &Self::RefreshTimer});
    }
    if (_storeModel) {
        _storeModel->offerPurchased.Unbind({this, &Self::OnOfferPurchased});
    }
}

// These pictures don't depend on the offer.
void StoreTileWidget::SetFixedPictures()
{
    SetPicture(_backgroundImage.Get(), BACKGROUND_CLASSIC);
    SetPicture(basicCorner.Get(), BACKGROUND_CORNER);
    SetPicture(_topBarImage.Get(), TITLE_BACKGROUND);
    SetPicture(_bottomBarImage.Get(), SQUARE_BRACKETS);
    SetPicture(_currencyBackground.Get(), SQUARE_BRACKETS);
    SetPicture(_borderImage.Get(), TILE_BORDER);
    SetPicture(_outOfStockBackground.Get(), OUT_OF_STOCK_PANEL);

    if (classicTileEffect) {
        classicTileEffect->SetEffectImages(FLARE, FLARE, FLARE, RAYS, GLOW, DOTS);
    }
    if (storeTileTitleWidget) {
        storeTileTitleWidget->SetTitleImages(TITLE_BACKGROUND, GRADIENT, GRADIENT);
    }
    if (vipPanelWidget) {
        vipPanelWidget->SetVIPPanelImages(VIP_PIXEL, VIP_ICON);
        vipPanelWidget->Owner().SetActive(false);
    }
    if (pricePanelWidget) {
        pricePanelWidget->SetPricePanelImages(SQUARE_BRACKETS, PIXEL, SQUARE_BRACKETS, SQUARE_BRACKETS_CLAIM, GLOW,
                                              GRADIENT_SIDE, TAG_BOTTOM);
    }
}

// The offer has one main picture and the tile two places for it, small and big. UseSmallImage
// picks the place and the other is hidden, so a reused tile doesn't show two pictures; without a
// picture both are hidden.
void StoreTileWidget::SetOfferPictures()
{
    const std::string& picture = currentOffer->visualItemImg;
    if (picture.empty()) {
        _offerImageSmall->Owner().SetActive(false);
        _offerImageBig->Owner().SetActive(false);
    } else {
        const bool isSmall = currentOffer->UseSmallImage();
        Image& shown = isSmall ? *_offerImageSmall : *_offerImageBig;
        Image& hidden = isSmall ? *_offerImageBig : *_offerImageSmall;
        shown.Owner().SetActive(true);
        shown.SetSprite(StorePictures::Load(picture));
        hidden.Owner().SetActive(false);
    }
    ShowOptionalPicture(_offerImageAdditional.Get(), currentOffer->visualItemImgAdditional);
}

// An offer is claimable through a waiting free pull, a price of 0, or enough of its free-pull
// item. SetPrice and SetDefaultStyle both ask here, so the claim label and the free border colour
// appear together.
bool StoreTileWidget::IsClaimable() const
{
    return currentOffer->CanClaimFreeGacha() || currentOffer->GetPrice() == 0 ||
           currentOffer->CanClaimFreeItemGacha(*_playerProgressionModel);
}

// Adds the number of waiting claims, the free pulls before the item-paid ones: with
// freeCurrentStack at 2 the label ends in " (2)". An offer that is claimable just because its
// price is 0 gets the label without a number.
std::string StoreTileWidget::ClaimText() const
{
    std::string text = "CLAIM"_key.ToUpper();
    if (currentOffer->CanClaimFreeGacha()) {
        text += fmt::format(" ({})", currentOffer->freeCurrentStack);
    } else if (currentOffer->CanClaimFreeItemGacha(*_playerProgressionModel)) {
        text += fmt::format(" ({})", currentOffer->GetFreeItemCurrentStack(*_playerProgressionModel));
    }
    return text;
}

void StoreTileWidget::SetPrice(const Ref<Sprite>& currencyIcon)
{
    // Undoes what an earlier offer may have left: a hidden price panel, the free background and
    // the claim colour.
    _currencyBackground->Owner().SetActive(true);
    SetShown(_freeStuffBackground.Get(), false);
    _priceAmount->SetColor(CustomColorHelper::PUR_WHITE);
    // The percentage sits on a badge that is its parent object, so the parent is switched and the
    // text goes with it.
    SceneObject* reductionBadge = _reductionAmount->Owner().Parent();

    // A claim replaces the whole price: currency icon, old price and reduction badge are hidden,
    // and the price formatting below is skipped.
    if (IsClaimable()) {
        _priceAmount->SetText(ClaimText());
        _priceAmount->SetColor(CustomColorHelper::ELECTRIC_BLUE);
        SetShown(_freeStuffBackground.Get(), true);
        _currencyIcon->Owner().SetActive(false);
        _oldPriceAmount->Owner().SetActive(false);
        SetShown(reductionBadge, false);
        return;
    }

    // An old price equal to the present one is no reduction: 100 against 100 hides both the old
    // price and the badge, while 80 against 100 shows them.
    const bool hasReduction = currentOffer->HasOldPrice() && currentOffer->GetOldPrice() != currentOffer->GetPrice();
    _oldPriceAmount->Owner().SetActive(hasReduction);
    SetShown(reductionBadge, hasReduction);
    if (hasReduction) {
        _reductionAmount->SetText(
            StringFormatHelper::ToRoundedPercentage(currentOffer->GetPrice(), currentOffer->GetOldPrice()));
    }
    _currencyBackground->SetEnabled(true);

    // A price in game currency needs an icon beside it. For real money, or when no icon was given,
    // the offer's own formatted price texts are used and the icon is hidden.
    const bool isGameCurrency = !currentOffer->isRealMoney && currencyIcon;
    _currencyIcon->Owner().SetActive(isGameCurrency);
    if (isGameCurrency) {
        _priceAmount->SetText(LargeNumber(currentOffer->GetPrice(), false));
        _oldPriceAmount->SetText(LargeNumber(currentOffer->GetOldPrice(), false));
        _currencyIcon->SetSprite(currencyIcon);
    } else {
        _priceAmount->SetText(currentOffer->GetFormattedPrice());
        _oldPriceAmount->SetText(currentOffer->GetOldFormattedPrice());
    }
}

// Shows the stock of the free-pull item against its cost: 3 held with a cost of 10 reads 3/10. The
// held number takes the claim colour once the pull can be claimed, and the cost keeps one colour
// throughout.
void StoreTileWidget::SetAlternativePrice()
{
    SetShown(_altenativePriceRoot.Get(), true);
    const PlayerProgressionModel& player = *_playerProgressionModel;
    const Color heldColor = currentOffer->CanClaimFreeItemGacha(player) ? CustomColorHelper::ELECTRIC_BLUE
                                                                        : CustomColorHelper::LOCKED_BLUE_02;
    if (_altenativePriceAmount) {
        const std::string held = std::to_string(player.GetItemQuantity(currentOffer->freeItem));
        const std::string cost = std::to_string(currentOffer->freeItemCost);
        _altenativePriceAmount->SetText(
            fmt::format("{}/{}", StringFormatHelper::GetColoredString(held, heldColor),
                        StringFormatHelper::GetColoredString(cost, CustomColorHelper::LOCKED_BLUE_01)));
    }
    if (_altenativeCurrencyIcon) {
        // The item may be an ordinary one or a gear, hence both models. An unknown item shows the
        // fallback image.
        const Ref<ItemConfig> item =
            ItemHelper::GetItem(currentOffer->freeItem, *_itemsConfigModel, *_gearsConfigModel);
        _altenativeCurrencyIcon->SetSprite(
            StorePictures::Load(item ? item->iconPath : AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH));
    }
}

void StoreTileWidget::SetDefaultStyle()
{
    const bool isFree = IsClaimable();
    // The parsed colour is dereferenced unchecked, so both constants must remain valid HTML
    // colours. The offer's own border colour, which comes from data, is tested in SetAnimations
    // instead.
    currentBorderColor = *Color::FromHtml(isFree ? FREE_BORDER_COLOR : DEFAULT_BORDER_COLOR);
    SetColor(_topBarImage.Get(), currentBorderColor);
    SetColor(_bottomBarImage.Get(), currentBorderColor);
    if (isFree) {
        QueueEvent(EVENT_FREE);
    }
}

void StoreTileWidget::ApplyBorderColor()
{
    SetColor(_topBarImage.Get(), currentBorderColor);
    SetColor(_bottomBarImage.Get(), currentBorderColor);
    SetColor(_borderImage.Get(), currentBorderColor);
    SetColor(_frequencyTitleColor.Get(), currentBorderColor);
}

// Rebuilds the border, the effects and the parallax pictures for the current offer, after removing
// the effect objects that the previous one left under the four anchors.
void StoreTileWidget::SetAnimations()
{
    for (SceneObject* anchor : {_backParent.Get(), _midParent.Get(), _frontParent.Get(), _borderParent.Get()}) {
        // Counts down so that removing a child can't shift those still to be visited: with three
        // children the order is 2, 1, 0.
        for (int index = anchor->ChildCount(); index-- > 0;) {
            anchor->Child(index).Destroy();
        }
    }

    if (currentOffer->HasBorder()) {
        SetShown(_borderImage.Get(), true);
        SetShown(_classicTileFx.Get(), false);
        // An unreadable colour leaves the one set by SetDefaultStyle in place. A readable one goes
        // to both bars, the border and the frequency title.
        if (const std::optional<Color> color = Color::FromHtml(currentOffer->borderColor)) {
            currentBorderColor = *color;
            ApplyBorderColor();
        }
        if (currentOffer->HasBorderEffect()) {
            // The effect is an asset named by the offer; if it can't be loaded, the border is
            // shown without it.
            if (const auto border = GameAccessor::Assets().Load<BorderAnimationStruct>(currentOffer->borderEffect)) {
                border->Prepare(*this);
            }
        }
    } else {
        SetShown(_borderImage.Get(), false);
        // A bordered offer tints this title through ApplyBorderColor, so a tile reused for an
        // offer without a border needs the normal colour back.
        SetColor(_frequencyTitleColor.Get(), CustomColorHelper::ACTIVE_BLUE);
        SetShown(_classicTileFx.Get(), true);
    }

    // Independent of the border: an offer may have either effect, both or neither.
    if (currentOffer->HasTileEffect()) {
        if (const auto effect = GameAccessor::Assets().Load<TileAnimationStruct>(currentOffer->tileEffect)) {
            effect->Prepare(this);
        }
    }

    ShowOptionalPicture(parallax1Image.Get(), currentOffer->parrallaxImg1);
    ShowOptionalPicture(parallax2Image.Get(), currentOffer->parrallaxImg2);
    ShowOptionalPicture(parallax3Image.Get(), currentOffer->parrallaxImg3);
}

// Sorts the offer into one of three cases, in this order: out of stock, not a free gacha, free
// gacha. The first match decides, so a free gacha that is out of stock is shown as out of stock.
void StoreTileWidget::SetStockState()
{
    _disabledOverlay->Owner().SetActive(false);
    _outOfStockText->Owner().SetActive(false);
    RectTransform& textRect = RectTransform::Of(_outOfStockText->Owner());
    // Zero offsets put the edges of the text exactly on its anchors.
    textRect.SetOffsetMin({0, 0});
    textRect.SetOffsetMax({0, 0});

    if (currentOffer->IsOutOfStock()) {
        _disabledOverlay->Owner().SetActive(true);
        _outOfStockBackground->Owner().SetActive(true);
        _outOfStockBackground->SetColor(CustomColorHelper::ALERT_RED);
        _outOfStockText->Owner().SetActive(true);
        _outOfStockText->SetText("OUT_OF_STOCK_LABEL"_key.GetReadable(true));
        LockTile(true);
        // The timer line appears just when the offer says when its stock returns.
        const bool hasRefresh = !currentOffer->stockRefresh.empty();
        _refreshTimer->Owner().SetActive(hasRefresh);
        if (hasRefresh) {
            RefreshOutOfStockTimer();
            _timeModel->clockTicked.Unbind({this, &Self::RefreshOutOfStockTimer});
            _timeModel->clockTicked.Bind({this, &Self::RefreshOutOfStockTimer});
        }
        return;
    }

    // Any other offer in stock is unlocked without the stock panel, and has a running countdown if
    // it has an end date.
    if (!currentOffer->IsFreeGacha()) {
        if (!currentOffer->endDate.empty()) {
            _timeModel->clockTicked.Unbind({this, &Self::RefreshTimer});
            _timeModel->clockTicked.Bind({this, &Self::RefreshTimer});
        }
        _outOfStockBackground->Owner().SetActive(false);
        LockTile(false);
        return;
    }

    QueueEvent(EVENT_FREE);
    // With the free claims at their maximum there is no next one to count down to.
    if (currentOffer->IsGachaClaimAtMax()) {
        return;
    }
    // The panel and text of the out-of-stock state serve here too, in green, to announce the next
    // free pull on a tile that can still be tapped.
    _outOfStockBackground->Owner().SetActive(true);
    _outOfStockBackground->SetColor(CustomColorHelper::VALID_GREEN_02);
    _refreshTimer->Owner().SetActive(false);
    LockTile(false);
    RefreshFreeGachaTimer();
    _timeModel->clockTicked.Unbind({this, &Self::RefreshFreeGachaTimer});
    _timeModel->clockTicked.Bind({this, &Self::RefreshFreeGachaTimer});
}

// Locking hides the effect anchors and the tags, whitens the bars and stops the button. Unlocking
// reverses this except for the bars, whose colours SetDefaultStyle and SetAnimations have already
// set earlier in the same fill.
void StoreTileWidget::LockTile(bool isLocked)
{
    QueueEvent(isLocked ? EVENT_LOCKED : EVENT_UNLOCKED);
    for (SceneObject* anchor : {_backParent.Get(), _midParent.Get(), _frontParent.Get(), _borderParent.Get()}) {
        anchor->SetActive(!isLocked);
    }
    if (isLocked) {
        SetColor(_topBarImage.Get(), CustomColorHelper::PUR_WHITE);
        SetColor(_bottomBarImage.Get(), CustomColorHelper::PUR_WHITE);
    }
    _tileButton->interactable = !isLocked;
    if (_tagPanel) {
        _tagPanel->Owner().SetActive(!isLocked);
    }
}

// Builds the event name from the object's name at the time of the call, so a holder has to name
// the tile before it is filled, as ScrollableStoreTile does.
void StoreTileWidget::QueueEvent(std::string_view suffix) const
{
    GameAccessor::Dispatch(
        SendSingleEventCommand{.eventName = Owner().Name() + std::string(suffix), .isDelayed = true});
}

// SetStoreTile moves its arguments into the very members passed here. That works because it takes
// them by value, so copies are moved.
void StoreTileWidget::Refill()
{
    SetStoreTile(currentOffer, _currentCurrencyIcon, true, nullptr);
}

// Runs on clock ticks while the tile is out of stock. An absent or unreadable refresh time hides
// the timer line instead of showing an old text.
void StoreTileWidget::RefreshOutOfStockTimer()
{
    if (!currentOffer || currentOffer->stockRefresh.empty()) {
        _refreshTimer->Owner().SetActive(false);
        return;
    }
    const std::optional<DateTime> refresh = DateTime::TryParse(currentOffer->stockRefresh);
    if (!refresh) {
        _refreshTimer->Owner().SetActive(false);
        return;
    }
    // Measured against the server's UTC time and not the device clock. Less than one whole second
    // left counts as elapsed.
    const int seconds = (*refresh - _dateModel->GetCurrentServerUtcDateTime()).WholeSeconds();
    if (seconds < 1) {
        // Added before Refill, because the refill asks the offer again whether it is out of stock.
        ++currentOffer->stock;
        Refill();
        return;
    }
    stringBuilder = "STORE_OFFER_BACK_IN"_key.ToUpper();
    stringBuilder += " : ";
    stringBuilder += StringFormatHelper::SecondToTime(seconds);
    _refreshTimer->SetText(stringBuilder);
}

// Counts down to the next free pull and credits it when due. Refill comes back here through
// SetStockState, so missed periods are caught up one by one until the maximum is reached: with
// freeHours at 24 and a pull due 50 hours ago, three are credited and the next is due in 22 hours.
void StoreTileWidget::RefreshFreeGachaTimer()
{
    if (!currentOffer || currentOffer->freeNext.empty()) {
        return;
    }
    const std::optional<DateTime> next = DateTime::TryParse(currentOffer->freeNext, ZonedText::AS_WRITTEN);
    if (!next) {
        return;
    }
    const int seconds = (*next - _dateModel->GetCurrentServerUtcDateTime()).WholeSeconds();
    if (seconds < 1) {
        ++currentOffer->freeCurrentStack;
        // The hours are added to the time the pull was due and not to the present, so a late tick
        // doesn't push back the following pulls.
        currentOffer->freeNext = next->AddHours(currentOffer->freeHours).ToText();
        Refill();
        return;
    }
    _outOfStockText->Owner().SetActive(true);
    stringBuilder = "NEXT_FREE_GACHA_TIMER"_key.ToUpper();
    // The label is in capitals before the replacement, so the placeholder is matched in capitals
    // too. The time is inserted afterwards.
    _outOfStockText->SetText(Strings::Replace(stringBuilder, "{:TIMER}", StringFormatHelper::SecondToTime(seconds)));
}

// An empty list skips the loop and reports 0 lines to the pool, which is how Fill clears the lines
// of an earlier offer.
void StoreTileWidget::SpecificBonusesRefresh(const std::vector<StoreOfferBonus>& bonuses)
{
    if (!_bonusPool) {
        return;
    }
    for (int index = 0; index < std::ssize(bonuses); ++index) {
        // Has to be asked before GetTile, which supplies the missing line. A line is initialised
        // once and then just given new texts.
        const bool isNew = _bonusPool->IsMissing(index);
        StoreOfferBonusWidget& line = _bonusPool->GetTile(index);
        if (isNew) {
            line.Init();
        }
        line.Set(bonuses[index].first, std::to_string(bonuses[index].second));
    }
    _bonusPool->EndOfRefresh(static_cast<int>(bonuses.size()));
}

// With a quantity of 100 and a bonus of 20, the old quantity reads 100 and the main one 120 in the
// bonus colour; without a bonus the main one reads 100 in the normal colour. Visibility of the
// main number depends on the quantity before the bonus.
void StoreTileWidget::SpecificQuantityRefresh(int quantity, int bonus)
{
    _quantity->Owner().SetActive(quantity > 0);
    if (_oldQuantity) {
        _oldQuantity->Owner().SetActive(bonus > 0);
    }
    if (bonus <= 0) {
        _quantity->SetText(LargeNumber(static_cast<float>(quantity), true));
        _quantity->SetColor(CustomColorHelper::ELECTRIC_BLUE);
        return;
    }
    if (_oldQuantity) {
        _oldQuantity->SetText(LargeNumber(static_cast<float>(quantity), false));
    }
    _quantity->SetText(LargeNumber(static_cast<float>(quantity + bonus), true));
    _quantity->SetColor(CustomColorHelper::ORANGE_YELLOW);
}

void StoreTileWidget::OnTileClicked(int)
{
    if (!currentOffer) {
        return;
    }
    // Keeps the clicked offer alive and unchanged for both signals, even if the first handler
    // gives this tile another offer.
    const Ref<StoreOffer> offer = currentOffer;
    if (offer->isRealMoney) {
        _onRealMoneyTileClicked.Execute(*offer);
    } else {
        _onGameMoneyTileClicked.Execute(*offer);
    }
    _onClick.Execute(*offer);
}

// Reacts to the purchase of any offer, and refreshes the frequency without redrawing the tile.
void StoreTileWidget::OnOfferPurchased(StoreOffer&, const std::vector<RewardList>&)
{
    RefreshFrequency();
}

void StoreTileWidget::OnDisable()
{
    Super::OnDisable();
    // A disabled tile needs no clock ticks or purchase events. The next Fill binds them again.
    CleanCallbacks();
}

void StoreTileWidget::OnDestroy()
{
    Super::OnDestroy();
    if (_tileButton) {
        _tileButton->onClick.Clear();
    }
    CleanCallbacks();
    _onGameMoneyTileClicked.Dispose();
    _onRealMoneyTileClicked.Dispose();
    _onClick.Dispose();
    // With automatic release off, the pictures are left loaded and the cleanup ends here.
    if (!AutoreleaseResources) {
        return;
    }
    // Covers the background, the offer's own pictures and the parallax layers; the other fixed
    // pictures from SetFixedPictures aren't unloaded here.
    for (const Image* image :
         {_backgroundImage.Get(), _offerImageSmall.Get(), _offerImageBig.Get(), _offerImageAdditional.Get(),
          parallax1Image.Get(), parallax2Image.Get(), parallax3Image.Get()}) {
        ImageExtensions::Unload(image);
    }
    currentBandImage = nullptr;
}

void ScrollableStoreTile::Describe(TypeBuilder<ScrollableStoreTile>& type)
{
    type.Field("tileTemplate", &Self::_tileTemplate).Required();
}

// Creates the holder's single tile and must run before SetupAndSetActive, which uses the tile
// without a check.
void ScrollableStoreTile::Init(Delegate<void(StoreOffer&)> onTileClicked)
{
    SceneObject& object = Instantiate(*_tileTemplate, &Owner());
    // The holder's position in its row makes the name distinct: an instance named Tile in the
    // holder at index 2 becomes Tile2. The tile's events and its button are named after it.
    object.SetName(object.Name() + std::to_string(Owner().SiblingIndex()));
    object.transform.SetLocalScale(Math::ONE);
    RectTransform& rect = RectTransform::Of(object);
    // Keeps the template's x and y and sets the depth to 0.
    rect.SetAnchoredPosition3D({rect.AnchoredPosition(), 0});
    // The row gives its holders its whole height; the tile takes it too, so that the height a squarer screen leaves
    // goes to the offer's picture rather than to empty bands above and below the row.
    rect.SetAnchor(Anchor::FILL_COLUMN);
    tile = &object.RequireComponent<StoreTileWidget>();
    // A row whose stock lines read at one size says so with a group of its own, and one whose tags do with a group
    // on the row's viewport.
    const SceneObject* row = Owner().Parent();
    TextFitGroup* lines = row ? row->GetComponent<TextFitGroup>() : nullptr;
    if (lines && tile->FrequencyTitle()) {
        lines->Add(*tile->FrequencyTitle());
    }
    // The tags' group sits one level higher than that of the stock lines. Each parent and group is
    // tested, so a row without them simply doesn't join its tiles together.
    const SceneObject* viewport = row ? row->Parent() : nullptr;
    TextFitGroup* tags = viewport ? viewport->GetComponent<TextFitGroup>() : nullptr;
    if (tags && tile->TagPanel()) {
        tile->TagPanel()->SetFitGroup(*tags);
    }
    // A click fires one of these two signals, depending on the offer's kind of money, so binding
    // the same delegate to both delivers each click once.
    tile->onGameMoneyTileClicked().Bind(onTileClicked);
    tile->onRealMoneyTileClicked().Bind(onTileClicked);
    // Stays hidden until SetupAndSetActive gives it an offer.
    object.SetActive(false);
}

// The offer is set before the tile is activated, so a reused tile doesn't appear with its previous
// content.
void ScrollableStoreTile::SetupAndSetActive(Ref<StoreOffer> offer, Ref<Sprite> currencyIcon)
{
    tile->SetStoreTile(std::move(offer), std::move(currencyIcon), true, nullptr);
    tile->Owner().SetActive(true);
}

} // namespace Halberd
