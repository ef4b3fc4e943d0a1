/*
 * Shows two store offers side by side, each on a card with its picture, tags, timer, price and
 * rewards. CustomRefreshAll orders the two prompts and passes each to PopulateSingleOffer, which
 * gathers the localized texts, sprites and remaining time and hands them to the card's Populate.
 * Populate refuses an offer it cannot price, and the popup then hides that card, closing
 * altogether when both are refused. A click travels back through the callback and the tag given to
 * Populate, and DoOnBuyClicked turns the tag into an offer again.
 */
#include "game/ui/offers/DoublePromptPopup.h"

#include "base/math/Color.h"
#include "base/text/Unicode.h"
#include "base/time/DateTime.h"
#include "engine/logging/LiveLogger.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/GameParts.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/data/items/CraftableItemStateEnum.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/TextRecipe.h"
#include "game/data/loot/LootReward.h"
#include "game/data/loot/LootTable.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/data/prompts/PromptModel.h"
#include "game/data/store/IAPModel.h"
#include "game/data/store/PromptOffer.h"
#include "game/data/store/StoreModel.h"
#include "game/data/store/StoreOffer.h"
#include "game/data/time/DateModel.h"
#include "game/helpers/items/ItemHelper.h"
#include "game/helpers/items/LootTableHelper.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/paths/PathHelper.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/presentation/buttons/AbstractButton.h"
#include "game/ui/items/ItemTileWidget.h"
#include "game/ui/items/TileDecorationWidgets.h"
#include "game/ui/shell/ShellViews.h"

#include <algorithm>
#include <fmt/format.h>
#include <limits>

namespace Halberd {
namespace {

constexpr char URGENT_TAG[] = "UI/Store/StoreBackgrounds/BgStoreOfferTag_Urgent";
constexpr char NORMAL_TAG[] = "UI/Store/StoreBackgrounds/BgStoreOfferTag_Normal";
constexpr char CARD_BACKGROUND[] = "UI/Store/StoreBackgrounds/StoreTile_Background_Classic";
constexpr char SQUARE_BRACKETS[] = "UI/Store/StoreBackgrounds/Background_SquareBrackets_Store";
constexpr char PIXEL[] = "UI/Store/StoreBackgrounds/pixel_StoreAtlas";
constexpr char CLAIM_BRACKETS[] = "UI/Store/StoreBackgrounds/Background_SquareBracketsClaim_Store";
constexpr char TILE_GLOW[] = "UI/Store/StoreBackgrounds/StoreTile_Glow";
constexpr char SIDE_GRADIENT[] = "UI/Store/StoreBackgrounds/Gradient_Horizontal_Side_02";
constexpr char TAG_BOTTOM[] = "UI/Store/StoreBackgrounds/BgStoreOfferTag_Bottom";
constexpr char TIMER_CAPTION[] = "HUB_BANNER_END_IN";
// Passed to the reward tile only when the reward has a quantity range, not a fixed quantity.
constexpr int RANGE_MASK = 33;

// Names a default image for the asset loader to use when the path cannot be loaded.
Ref<Sprite> LoadWithFallback(std::string_view path)
{
    return GameAccessor::Assets().Load<Sprite>(path, AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH);
}

// Accepts an empty handle, because the images it is used on are optional in the card's layout.
// Tint does the same for colours.
void Show(const auto& handle, bool isShown)
{
    if (handle) {
        handle->Owner().SetActive(isShown);
    }
}

void Tint(const Handle<Image>& image, Color color)
{
    if (image) {
        image->SetColor(color);
    }
}

} // namespace

void DoublePromptOfferItemTagWidget::Describe(TypeBuilder<DoublePromptOfferItemTagWidget>& type)
{
    type.Field("selfObject", &Self::_selfObject).Required();
    type.Field("text", &Self::_text).Required();
    type.Field("isUrgentTag", &Self::isUrgentTag);
}

// The ribbon follows isUrgentTag, which is set on the widget and not by the offer, so a tag's look
// depends on the slot it lands in. A tag object without an image shows the text alone.
void DoublePromptOfferItemTagWidget::Populate(const ReadableText& translatedText)
{
    _text->SetText(translatedText);
    if (Image* ribbon = _selfObject->GetComponent<Image>()) {
        ribbon->SetSprite(LoadWithFallback(isUrgentTag ? URGENT_TAG : NORMAL_TAG));
    }
}

void DoublePromptOfferItemWidget::Describe(TypeBuilder<DoublePromptOfferItemWidget>& type)
{
    type.Field("mainImage", &Self::_mainImage).Required();
    type.Field("backgroundImage", &Self::backgroundImage);
    type.Field("content", &Self::_content);
    type.Field("nameText", &Self::_nameText).Required();
    type.Field("timer", &Self::_timer).Required();
    type.Field("oldPriceAmount", &Self::_oldPriceAmount).Required();
    type.Field("priceText", &Self::_priceText).Required();
    type.Field("currencyIcon", &Self::_currencyIcon).Required();
    type.Field("reductionAmount", &Self::_reductionAmount).Required();
    type.Field("pricePanelWidget", &Self::pricePanelWidget);
    type.Field("buyButton", &Self::_buyButton).Required();
    type.Field("tags", &Self::_tags);
    type.Field("borderImage", &Self::_borderImage);
    type.Field("bandImage", &Self::_bandImage);
    type.Field("topBarImage", &Self::_topBarImage);
    type.Field("bottomBarImage", &Self::_bottomBarImage);
    type.Field("backParent", &Self::_backParent);
    type.Field("midParent", &Self::_midParent);
    type.Field("frontParent", &Self::_frontParent);
    type.Field("borderParent", &Self::_borderParent);
}

void DoublePromptOfferItemWidget::OnStart()
{
    // The stored callback is looked up at the click, not here, so Populate may run before or after
    // OnStart, and filling the card again needs no new binding.
    _buyButton->onClick.Add({this, [this](int) { DoOnBuyClicked(); }});
}

void DoublePromptOfferItemWidget::DoOnBuyClicked()
{
    // Empty until Populate has succeeded once; a click before that does nothing.
    if (_buyCallback) {
        _buyCallback(_tag);
    }
}

// The index must be below the number of content tiles; at() throws otherwise. PopulateSingleOffer
// keeps to this by looping up to maxContentItemCount.
ItemTileWidget& DoublePromptOfferItemWidget::GetContentWidget(int index) const
{
    return *_content.at(static_cast<size_t>(index));
}

// Fills the card and returns true, or logs an error and returns false before changing anything. It
// refuses a null offer, and a real-money offer without a product, since the price comes from the
// product. After a refusal the card still holds its earlier content, so the caller must hide it.
bool DoublePromptOfferItemWidget::Populate(Ref<Sprite> mainImage, const std::vector<ReadableText>& tags,
                                           Ref<StoreOffer> offer, Ref<Sprite> currencyIcon, bool hasTimer,
                                           float timeSeconds, BuyCallback buyCallback, std::any tag)
{
    if (!offer) {
        LiveLogger::LogError("The prompt offer cannot be null.");
        return false;
    }
    if (offer->isRealMoney && !offer->product) {
        LiveLogger::LogError(fmt::format("The prompt offer being real money, it requires a meridian product to get the "
                                         "price. {}/{}",
                                         offer->name, offer->identifier));
        return false;
    }
    _oldPriceAmount->SetColor(CustomColorHelper::TILE_NORMAL);
    // Set before the steps below, because PopulatePrice and SetAnimations read the offer from this
    // field and not from a parameter.
    _currentOffer = std::move(offer);
    // An offer without a picture shows none rather than a blank square.
    _mainImage->Owner().SetActive(mainImage != nullptr);
    _mainImage->SetSprite(std::move(mainImage));
    PopulateTags(tags);
    _nameText->SetText(Localization::GetReadable(_currentOffer->nameKey));
    if (hasTimer) {
        // The popup fills a card before the card is first active, and so before its creation, where the timer would
        // otherwise be given its caption: the timer wrote its caption from no key at all.
        _timer->SetLocalizationKey(TIMER_CAPTION);
        _timer->TryResetTime();
        _timer->SetTime(timeSeconds);
        _timer->TryCountdown();
    }
    _timer->Owner().SetActive(hasTimer);
    PopulatePrice(currencyIcon);
    _buyCallback = std::move(buyCallback);
    _tag = std::move(tag);
    if (backgroundImage) {
        backgroundImage->SetSprite(LoadWithFallback(CARD_BACKGROUND));
    }
    if (pricePanelWidget) {
        pricePanelWidget->SetPricePanelImages(SQUARE_BRACKETS, PIXEL, SQUARE_BRACKETS, CLAIM_BRACKETS, TILE_GLOW,
                                              SIDE_GRADIENT, TAG_BOTTOM);
    }
    // The order matters: the default colours go on first, and SetAnimations then replaces them if
    // the offer has a border colour. This also clears the tint left by an earlier offer on the
    // same card.
    SetDefaultStyle();
    SetAnimations();
    return true;
}

// Each tag keeps the slot of its own index. With three tags of which the second is empty, slots 0
// and 2 show and slot 1 is hidden; later tags do not move up. Tags beyond the number of slots are
// not shown.
void DoublePromptOfferItemWidget::PopulateTags(const std::vector<ReadableText>& tags)
{
    for (size_t index = 0; index < _tags.size(); ++index) {
        DoublePromptOfferItemTagWidget& widget = *_tags[index];
        if (index >= tags.size() || tags[index].text.empty()) {
            widget.Deactivate();
            continue;
        }
        widget.Populate(TextRecipe::InCapitals(tags[index], Unicode::ToUpper(tags[index].text)));
        widget.Activate();
    }
}

// Shows the price either as the offer's own formatted text or as a number beside a currency icon,
// with the old price and the reduction when they differ from it.
void DoublePromptOfferItemWidget::PopulatePrice(const Ref<Sprite>& currencyIcon)
{
    const float current = _currentOffer->GetPrice();
    const float old = _currentOffer->GetOldPrice();
    // The threshold is the smallest positive float, so at ordinary prices any difference counts:
    // 9.99 against 9.98 shows the old price, while two equal prices give 0 and hide it.
    const bool showsOld =
        _currentOffer->HasOldPrice() && std::abs(old - current) > std::numeric_limits<float>::denorm_min();
    _oldPriceAmount->Owner().SetActive(showsOld);
    // Switches the parent, so that whatever surrounds the reduction text disappears with it.
    _reductionAmount->Owner().Parent()->SetActive(showsOld);
    if (showsOld) {
        _reductionAmount->SetText(StringFormatHelper::ToRoundedPercentage(current, old));
    }
    // Without an icon a bare number would not say which currency is meant, so this case shares the
    // formatted text with real money.
    if (_currentOffer->isRealMoney || !currencyIcon) {
        _priceText->SetText(_currentOffer->GetFormattedPrice());
        _oldPriceAmount->SetText(_currentOffer->GetOldFormattedPrice());
        _currencyIcon->Owner().SetActive(false);
        return;
    }
    _priceText->SetText(StringFormatHelper::LargeNumberFormat(current, false, 5));
    _oldPriceAmount->SetText(StringFormatHelper::LargeNumberFormat(old, false, 5));
    _currencyIcon->SetSprite(currencyIcon);
    _currencyIcon->Owner().SetActive(true);
}

// A colour that does not parse leaves the tints as they are. The band is hidden either way.
void DoublePromptOfferItemWidget::SetDefaultStyle()
{
    if (const std::optional<Color> color = Color::FromHtml(DEFAULT_COLOR)) {
        Tint(_bandImage, *color);
        Tint(_topBarImage, *color);
        Tint(_bottomBarImage, *color);
    }
    Show(_bandImage, false);
}

void DoublePromptOfferItemWidget::CleanUpAnimations()
{
    for (const Handle<SceneObject>& parent : {_backParent, _midParent, _frontParent, _borderParent}) {
        if (!parent) {
            continue;
        }
        // Counts down, so that removing a child cannot shift the ones still to be visited. The
        // loop also copes with a parent that has no children.
        for (int index = parent->ChildCount(); index-- > 0;) {
            parent->Child(index).Destroy();
        }
    }
}

// Clears the effects of the previous offer first, or they would pile up each time the card is
// filled. The border effect is considered only for an offer with a border, while the tile effect
// is independent of it.
void DoublePromptOfferItemWidget::SetAnimations()
{
    CleanUpAnimations();
    if (!_currentOffer) {
        return;
    }
    if (_currentOffer->HasBorder()) {
        // The standard band is loaded only when the image has no sprite yet, so one set in the
        // layout is kept.
        if (_bandImage && !_bandImage->GetSprite()) {
            _bandImage->SetSprite(LoadWithFallback(PathHelper::STORE_TILE_STANDARD_BAND));
        }
        Show(_bandImage, false);
        Show(_borderImage, false);
        // The tints go on before the border effect is prepared, so Prepare receives a card already
        // in the offer's colours. If the colour does not parse, the defaults from SetDefaultStyle
        // remain on the band and bars.
        if (const std::optional<Color> color = Color::FromHtml(_currentOffer->borderColor)) {
            Tint(_borderImage, *color);
            Tint(_bandImage, *color);
            Tint(_topBarImage, *color);
            Tint(_bottomBarImage, *color);
        }
        if (_currentOffer->HasBorderEffect()) {
            if (const auto border = GameAccessor::Assets().Load<BorderAnimationStruct>(_currentOffer->borderEffect)) {
                border->Prepare(*this);
            }
        }
    } else {
        Show(_borderImage, false);
    }
    if (_currentOffer->HasTileEffect()) {
        // An effect that fails to load is skipped, and the card stays usable without it.
        if (const auto effect = GameAccessor::Assets().Load<TileAnimationStruct>(_currentOffer->tileEffect)) {
            effect->Prepare(this);
        }
    }
}

void DoublePromptPopup::Describe(TypeBuilder<DoublePromptPopup>& type)
{
    type.Field("subtitle", &Self::_subtitle);
    type.Field("leftOffer", &Self::_leftOffer).Required();
    type.Field("rightOffer", &Self::_rightOffer).Required();
    type.Field("subtitleBackground", &Self::subtitleBackground);
}

void DoublePromptPopup::Initialize()
{
    // PopulateSingleOffer needs both models, so they are fetched before the base class
    // initializes, in case that already leads to a refresh.
    lootTableModel = GetModel<LootTablesConfigModel>();
    dateModel = GetTesselModel<DateModel>(this);
    Super::Initialize();
}

// Needs at least two prompts and uses the first two; further ones are ignored.
void DoublePromptPopup::CustomRefreshAll()
{
    if (promptModel->currentOffer->prompts.size() < 2) {
        LiveLogger::LogError("Tried to open a double prompt with prompt data < 2");
        Close();
        return;
    }
    if (subtitleBackground) {
        subtitleBackground->SetSprite(LoadWithFallback(URGENT_TAG));
    }
    if (_subtitle) {
        _subtitle->SetText(currentOffer->description.empty() ? ""
                                                             : Localization::GetReadable(currentOffer->description));
    }
    const AdHocPrompt& first = currentOffer->prompts[0];
    const AdHocPrompt& second = currentOffer->prompts[1];
    // The second prompt moves to the left only when both have offers and its priority is strictly
    // higher. Priorities 1 and 5 swap the cards; 5 and 5, or a missing offer on either side, keep
    // the given order.
    const bool secondFirst =
        first.Offer() && second.Offer() && second.Offer()->orderPriority > first.Offer()->orderPriority;
    const AdHocPrompt& left = secondFirst ? second : first;
    const AdHocPrompt& right = secondFirst ? first : second;
    // Both cards are filled before the results are tested, so a failure on the left does not skip
    // the right. One good card is enough to keep the popup open.
    const bool isLeftFilled = PopulateSingleOffer(*_leftOffer, left);
    const bool isRightFilled = PopulateSingleOffer(*_rightOffer, right);
    if (!isLeftFilled && !isRightFilled) {
        LiveLogger::LogError("Tried to open a double prompt with prompt having missing offer data");
        Close();
    }
}

// Returns whether the card could be filled, and shows or hides it to match.
bool DoublePromptPopup::PopulateSingleOffer(DoublePromptOfferItemWidget& widget, const AdHocPrompt& data)
{
    const Ref<StoreOffer> offer = data.Offer();
    if (!offer) {
        // Populate logs the missing offer and returns false, which hides the card.
        widget.Owner().SetActive(widget.Populate(nullptr, {}, nullptr, nullptr, false, 0, {}, {}));
        return false;
    }
    const Ref<Sprite> mainImage = LoadWithFallback(data.GetValidImage());
    // A real-money offer may not have been matched with its store product yet. This tries once
    // more; if there is still no product, Populate refuses the offer.
    if (offer->isRealMoney && !offer->product) {
        offer->Initialize(*GetModel<IAPModel>(), *storeModel, *lootTableModel, true);
    }
    std::vector<ReadableText> tags;
    for (const std::string& key : offer->tags) {
        tags.push_back(Localization::GetReadable(key));
    }
    // Any end date shows the timer. One that has passed or does not parse leaves it at 0, while an
    // end 90 minutes ahead gives 5400 seconds. The current time is requested for the offer's own
    // time zone setting, so that both dates are on the same clock.
    const bool hasTimer = !offer->endDate.empty();
    float timeSeconds = 0;
    if (hasTimer) {
        const DateTime now = dateModel->GetCurrentDateTime(offer->isTimeZoneGlobal);
        if (const std::optional<DateTime> end = DateTime::TryParse(offer->endDate); end && *end > now) {
            timeSeconds = static_cast<float>((*end - now).TotalSeconds());
        }
    }
    const Ref<ItemConfig> currency = ItemHelper::GetItem(offer->currencyType, *itemsModel, *gearsConfigModel);
    const Ref<Sprite> currencyIcon = currency ? LoadWithFallback(currency->iconPath) : nullptr;
    // The tag must hold exactly a Ref<StoreOffer>, because DoOnBuyClicked casts it back to that
    // type and std::any_cast throws on any other.
    const bool ok = widget.Populate(mainImage, tags, offer, currencyIcon, hasTimer, timeSeconds,
                                    {this, &Self::DoOnBuyClicked}, std::any(offer));
    widget.Owner().SetActive(ok);

    // Gathers the rewards of all the offer's loot tables into a list of its own, so sorting leaves
    // the tables in their order. References to unknown tables are skipped.
    std::vector<Ref<LootReward>> rewards;
    for (const uint32_t tableId : offer->lootReferences) {
        if (const LootTable* table = lootTableModel->FindTable(tableId)) {
            rewards.insert(rewards.end(), table->singleLootRewards.begin(), table->singleLootRewards.end());
        }
    }
    // The sort is stable: rewards that compare as equal stay in the order of their tables.
    std::ranges::stable_sort(rewards, [&](const Ref<LootReward>& x, const Ref<LootReward>& y) {
        return LootTableHelper::SortRewards(*x, *y, *itemsModel, *gearsConfigModel) < 0;
    });
    // Walks the tiles, not the rewards. With 3 tiles, 2 rewards leave the last tile hidden, and 5
    // rewards show the first 3 after sorting.
    for (int index = 0; index < widget.maxContentItemCount(); ++index) {
        ItemTileWidget& tile = widget.GetContentWidget(index);
        if (index >= std::ssize(rewards)) {
            tile.Owner().SetActive(false);
            continue;
        }
        tile.Owner().SetActive(true);
        const LootReward& reward = *rewards[static_cast<size_t>(index)];
        const Ref<ItemConfig> item = ItemHelper::GetItem(reward.itemId, *itemsModel, *gearsConfigModel);
        const Ref<Sprite> icon = LoadWithFallback(item ? item->iconPath : "");
        // A reward of 10 to 10 is shown as a single quantity, one of 5 to 10 as a range.
        if (reward.minQuantity == reward.maxQuantity) {
            tile.SetItemTile(icon, reward.minQuantity, reward.itemId, 0, true);
        } else {
            tile.SetItemTile(icon, reward.minQuantity, reward.maxQuantity, reward.itemId, RANGE_MASK,
                             CraftableItemStateEnum::NULL_STATE, true);
        }
    }
    return ok;
}

// Records the offer in the store model before GoToOffer, which is given the model's current offer,
// and closes the popup last. The local reference keeps the offer alive throughout.
void DoublePromptPopup::DoOnBuyClicked(const std::any& tag)
{
    const Ref<StoreOffer> offer = std::any_cast<Ref<StoreOffer>>(tag);
    storeModel->SetCurrentStoreOffer(offer);
    GoToOffer(*storeModel->CurrentStoreOffer());
    Close();
}

} // namespace Halberd
