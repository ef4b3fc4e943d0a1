/*
 * Lays out a prompt that carries two store offers at once: the popup holds two cards, and each
 * card holds its own tag ribbons and reward tiles. The prompt base drives the popup, calling
 * CustomRefreshAll once the current prompt is known, and PopulateSingleOffer pairs one card with
 * one AdHocPrompt. A card is handed a callback and an opaque tag along with its offer, which is
 * how a tap on either card can reach the popup's single DoOnBuyClicked.
 */
#pragma once

#include "engine/ui/text/TextReadings.h"
#include "game/kit/decoration/animators/TileAnimations.h"
#include "game/ui/offers/PromptPopups.h"

#include <any>

namespace Halberd {

class AbstractButton;
class DateModel;
class ItemTileWidget;
class PricePanelWidget;
class TimerView;
class AdHocPrompt;

/// A tag ribbon of a double prompt's card.
class DoublePromptOfferItemTagWidget final : public Component
{
    DECLARE_TYPE(DoublePromptOfferItemTagWidget, Component);

public:
    static void Describe(TypeBuilder<DoublePromptOfferItemTagWidget>& type);

    void Populate(const ReadableText& translatedText);
    // Switches the whole owning object, so an unused ribbon disappears with everything placed
    // under it.
    void Activate() { Owner().SetActive(true); }
    void Deactivate() { Owner().SetActive(false); }

private:
    Handle<SceneObject> _selfObject;
    Handle<CustomText> _text;
    bool isUrgentTag = false;
};

/// One offer of a double prompt: its picture, tags, name, countdown, rewards and price, with a button to it.
class DoublePromptOfferItemWidget final : public Component,
                                          public ITileAnimationReceiver,
                                          public IBorderAnimationReceiver
{
    DECLARE_TYPE(DoublePromptOfferItemWidget, Component);

public:
    static void Describe(TypeBuilder<DoublePromptOfferItemWidget>& type);

    static constexpr char DEFAULT_COLOR[] = "#0D7CB3";

    using BuyCallback = Delegate<void(const std::any& tag)>;

    /// False, with an error, for a missing offer or a real-money one without its product.
    bool Populate(Ref<Sprite> mainImage, const std::vector<ReadableText>& tags, Ref<StoreOffer> offer,
                  Ref<Sprite> currencyIcon, bool hasTimer, float timeSeconds, BuyCallback buyCallback, std::any tag);

    // The number of tile slots in the layout, which limits how many rewards fit; it says nothing
    // of how many the offer has.
    int maxContentItemCount() const { return static_cast<int>(_content.size()); }
    // Three slots give 2, and an empty layout gives -1, so a loop up to and including this index
    // then does not run.
    int maxContentIndex() const { return maxContentItemCount() - 1; }
    ItemTileWidget& GetContentWidget(int index) const;

    SceneObject* Back() const override { return _backParent.Get(); }
    SceneObject* Mid() const override { return _midParent.Get(); }
    SceneObject* Front() const override { return _frontParent.Get(); }
    SceneObject* Border() const override { return _borderParent.Get(); }

private:
    void OnStart() override;
    void PopulateTags(const std::vector<ReadableText>& tags);
    void PopulatePrice(const Ref<Sprite>& currencyIcon);
    void SetDefaultStyle();
    void SetAnimations();
    void CleanUpAnimations();
    void DoOnBuyClicked();

    Handle<Image> _mainImage;
    Handle<Image> backgroundImage;
    std::vector<Handle<ItemTileWidget>> _content;
    Handle<CustomText> _nameText;
    Handle<TimerView> _timer;
    Handle<CustomText> _oldPriceAmount;
    Handle<CustomText> _priceText;
    Handle<Image> _currencyIcon;
    Handle<CustomText> _reductionAmount;
    Handle<PricePanelWidget> pricePanelWidget;
    Handle<AbstractButton> _buyButton;
    std::vector<Handle<DoublePromptOfferItemTagWidget>> _tags;
    Handle<Image> _borderImage;
    Handle<Image> _bandImage;
    Handle<Image> _topBarImage;
    Handle<Image> _bottomBarImage;
    Handle<SceneObject> _backParent;
    Handle<SceneObject> _midParent;
    Handle<SceneObject> _frontParent;
    Handle<SceneObject> _borderParent;

    // Kept past the end of Populate, because the tap comes later. The tag is a std::any, so the
    // card need not know its type.
    BuyCallback _buyCallback;
    std::any _tag;
    Ref<StoreOffer> _currentOffer;
};

/// A prompt of two offers side by side, the one of higher priority on the left.
class DoublePromptPopup final : public AbstractPromptPopup<DoublePromptPopup>
{
    // Derives from AbstractPromptPopup and not from the single-offer base, so it has neither the
    // currency panel nor FirstOffer.
    DECLARE_TYPE(DoublePromptPopup, AbstractPromptPopup);

public:
    static void Describe(TypeBuilder<DoublePromptPopup>& type);

    // The single-offer prompts do not override this and keep the inherited priority.
    int Priority() const override { return PopupPriority::VERY_LOW; }

private:
    // An override has to reach PromptPopupBase::Initialize, which fetches the shared models and
    // starts the routine that later calls CustomRefreshAll.
    void Initialize() override;
    void CustomRefreshAll() override;
    bool PopulateSingleOffer(DoublePromptOfferItemWidget& widget, const AdHocPrompt& data);
    // Whoever reads the tag must name the exact type that was stored, or std::any_cast fails.
    void DoOnBuyClicked(const std::any& tag);

    Handle<CustomText> _subtitle;
    Handle<DoublePromptOfferItemWidget> _leftOffer;
    Handle<DoublePromptOfferItemWidget> _rightOffer;
    Handle<Image> subtitleBackground;
    // The prompt base fetches neither this model nor the date model, so this class has to get both
    // itself.
    Handle<LootTablesConfigModel> lootTableModel;
    Handle<DateModel> dateModel;
};

} // namespace Halberd
