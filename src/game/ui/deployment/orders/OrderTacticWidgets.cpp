/*
 * Shows the ranks of an order as tiles, each in one of three states: available, on sale or locked.
 * The pool creates a tile, binds the popup's callbacks to its signals and gives it its rank. The
 * caller then sets the descriptions, which also set the rarity look, and after that the state,
 * because highlighting reads the colour and tier stored by the rarity step. Clicks go back out
 * through the signals, and a switch of tactic also updates the tile itself. A separate in-battle
 * widget shows one tactic image and recolours it when activated.
 */
#include "game/ui/deployment/orders/OrderTacticWidgets.h"

#include "base/containers/Lists.h"
#include "engine/animation/animator/Animator.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_BasicPriceButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/presentation/communicator/CommunicatorCommands.h"

#include <fmt/format.h>

namespace Halberd {

namespace {

/// The entry at `index`, or none past the end.
Ref<Sprite> SpriteAt(const std::vector<Ref<Sprite>>& sprites, int index)
{
    return HasIndex(sprites, index) ? sprites[index] : nullptr;
}

/// An image with no sprite draws nothing.
void ShowSprite(Image& image, Ref<Sprite> sprite)
{
    // Tested before the next line moves the sprite away, since the moved-from reference can no
    // longer tell whether there was one.
    image.SetEnabled(sprite != nullptr);
    image.SetSprite(std::move(sprite));
}

} // namespace

void OrderTacticChoiceTacticWidget::Describe(TypeBuilder<OrderTacticChoiceTacticWidget>& type)
{
    type.Field("animator", &Self::_animator);
    type.Field("verticalBarSprites", &Self::_verticalBarSprites);
    type.Field("highlightSprites", &Self::_highlightSprites);
    type.Field("edgeLightSprites", &Self::_edgeLightSprites);
    type.Field("horizontalLightsSprites", &Self::_horizontalLightsSprites);
    type.Field("verticalBar", &Self::_verticalBar).Required();
    type.Field("highlight", &Self::_highlight).Required();
    type.Field("edgeLight", &Self::_edgeLight).Required();
    type.Field("topLight", &Self::_topLight).Required();
    type.Field("bottomLight", &Self::_bottomLight).Required();
    type.Field("halo", &Self::_halo).Required();
    type.Field("highlightParent", &Self::_highlightParent).Required();
    type.Field("letter", &Self::_letter).Required();
    type.Field("letterShadow", &Self::_letterShadow).Required();
}

// Has to run before SetHighlightEnabled, which uses the colour and tier stored here. A tier past
// the end of an array gives a null sprite: the edge, top and bottom lights are then disabled,
// while the vertical bar and highlight images stay enabled.
void OrderTacticChoiceTacticWidget::SetRarityVisual(int tier)
{
    _verticalBar->SetSprite(SpriteAt(_verticalBarSprites, tier));
    _highlight->SetSprite(SpriteAt(_highlightSprites, tier));
    ShowSprite(*_edgeLight, SpriteAt(_edgeLightSprites, tier));
    const Ref<Sprite> light = SpriteAt(_horizontalLightsSprites, tier);
    ShowSprite(*_topLight, light);
    ShowSprite(*_bottomLight, light);
    // Sprites count from 0 but rarity colours from 1, so tier 2 takes sprite 2 and rarity colour
    // 3.
    _rarityColor = CustomColorHelper::GetRarityColor(tier + 1);
    _halo->SetColor(_rarityColor);
    _currentTier = tier;
}

// The letter can show without the highlight, in the disabled colour and without its shadow, which
// is how the tactic not chosen looks. Each call that enables the highlight fires the animation
// again, even if it was already on.
void OrderTacticChoiceTacticWidget::SetHighlightEnabled(bool highlightEnabled, bool letterEnabled)
{
    _highlightParent->SetActive(highlightEnabled);
    SetLetterEnabled(letterEnabled);
    _letter->SetColor(highlightEnabled ? _rarityColor : CustomColorHelper::DISABLE_LIGHT_SKY_BLUE);
    _letterShadow->SetEnabled(highlightEnabled);
    if (highlightEnabled && _animator) {
        _animator->SetTrigger("Appear");
    }
}

/// The first rank has no letter to show.
void OrderTacticChoiceTacticWidget::SetLetterEnabled(bool isEnabled)
{
    _letter->Owner().SetActive(isEnabled && _currentTier > 0);
}

void OrderTacticChoiceWidget::Describe(TypeBuilder<OrderTacticChoiceWidget>& type)
{
    type.Field("globalBackground", &Self::_globalBackground).Required();
    type.Field("descriptionWidgetLeft", &Self::_descriptionWidgetLeft).Required();
    type.Field("descriptionWidgetRight", &Self::_descriptionWidgetRight).Required();
    type.Field("selectedTacticBackground", &Self::_selectedTacticBackground).Required();
    type.Field("tacticTexts", &Self::_tacticTexts).Required();
    type.Field("unlockButton", &Self::_unlockButton).Required();
    type.Field("lockText", &Self::_lockText).Required();
    type.Field("globalButton", &Self::_globalButton).Required();
}

void OrderTacticChoiceWidget::Init(int tacticRank)
{
    _tacticDescriptions = _tacticTexts;
    _selectedTacticBackground->SetColor(CustomColorHelper::LIST_SELECTED);
    // A tile named "Rank" with instance id 12 names its button "Rank12", which keeps the buttons
    // of different tiles apart. The tile's own name, used for its UI events, doesn't change.
    _unlockButton->Owner().SetName(fmt::format("{}{}", Owner().Name(), Owner().InstanceId()));
    _tacticRank = tacticRank;

    // Each button state has its own callback, so the state picked in SetOrderRankToOnSale also
    // decides which signal a click raises. NORMAL raises none.
    HB_BasicPriceButton& unlock = *_unlockButton;
    unlock.InitButton();
    unlock.SetState(ButtonStateEnum::NORMAL, {.callback = {this, &Self::DoNothing}});
    unlock.SetState(ButtonStateEnum::CALL_TO_ACTION, {.callback = {this, &Self::OnUnlockButtonClick}});
    unlock.SetState(ButtonStateEnum::LOCK, {.callback = {this, &Self::OnCantBuyTacticClick}});
    unlock.SetState(ButtonStateEnum::NOT_ENOUGH, {.callback = {this, &Self::OnFindCurrency}});

    _globalButton->InitButton();
    // Removing first keeps a repeated Init from registering the handler twice, which would switch
    // the tactic and back on one click.
    _globalButton->onClick.RemoveAll(this);
    _globalButton->onClick.Add({this, &Self::OnTacticClick});
}

// Marks the rank as having a single tactic, which makes SwitchTactic do nothing. Both halves still
// get the rarity look, and the second text is hidden, so two texts must be bound even here.
void OrderTacticChoiceWidget::SetOrderTacticDescriptions(int tier, const std::string& description)
{
    _isMonoTactic = true;
    At(_tacticDescriptions, 0)->SetText(description);
    At(_tacticDescriptions, 0)->SetColor(CustomColorHelper::PUR_WHITE);
    At(_tacticDescriptions, 1)->Owner().SetActive(false);
    _descriptionWidgetLeft->SetRarityVisual(tier);
    _descriptionWidgetRight->SetRarityVisual(tier);
}

void OrderTacticChoiceWidget::SetOrderTacticDescriptions(int tier, const std::string& description1,
                                                         const std::string& description2)
{
    _isMonoTactic = false;
    At(_tacticDescriptions, 0)->SetText(description1);
    At(_tacticDescriptions, 1)->SetText(description2);
    // Brings back the text that the one-tactic overload hides, so a tile can go from one kind of
    // rank to the other.
    At(_tacticDescriptions, 1)->Owner().SetActive(true);
    _descriptionWidgetLeft->SetRarityVisual(tier);
    _descriptionWidgetRight->SetRarityVisual(tier);
}

// Shows the given choice through SelectTactic, which raises no signal, so displaying a stored
// choice is not reported as a new one.
void OrderTacticChoiceWidget::SetOrderRankToAvailable(int tacticSelected)
{
    _unlockButton->Owner().SetActive(false);
    SendUIEvent("EvOrderTacticUnlocked");
    _lockText->Owner().SetActive(false);
    EnableSelectionInputs(true);
    SelectTactic(tacticSelected);
}

void OrderTacticChoiceWidget::SetOrderRankToOnSale(const std::string& buttonTitle, Ref<Sprite> currencyIcon,
                                                   int currencyAmount, bool canAfford, bool canUnlockNewOrderRank)
{
    HB_BasicPriceButton& unlock = *_unlockButton;
    unlock.RefreshCurrency(std::move(currencyIcon), currencyAmount);
    unlock.RefreshTitle(buttonTitle);
    // Being unable to unlock the rank outweighs the price: with canAfford true and
    // canUnlockNewOrderRank false the button is LOCK, and a click raises onCantBuyTacticClicked.
    // If the rank can be unlocked but not afforded, it is NOT_ENOUGH, and a click raises
    // onClickOnFindOrderCurrency.
    if (!canUnlockNewOrderRank) {
        unlock.ChangeState(ButtonStateEnum::LOCK);
    } else {
        unlock.ChangeState(canAfford ? ButtonStateEnum::CALL_TO_ACTION : ButtonStateEnum::NOT_ENOUGH);
    }
    SetDescriptionsColor(CustomColorHelper::PUR_WHITE);
    SendUIEvent("EvOrderTacticLocked");
    unlock.Owner().SetActive(true);
    _lockText->Owner().SetActive(false);
    EnableSelectionInputs(false);
    SetBothHighlights(false);
}

// Shows the requirement text in place of the price button. The UI event is the same as for a rank
// on sale, so a listener can't tell the two states apart by it.
void OrderTacticChoiceWidget::SetOrderRankToLocked(const std::string& levelRequired)
{
    _lockText->SetText(levelRequired);
    SetDescriptionsColor(CustomColorHelper::PUR_WHITE);
    SendUIEvent("EvOrderTacticLocked");
    _unlockButton->Owner().SetActive(false);
    _lockText->Owner().SetActive(true);
    EnableSelectionInputs(false);
    SetBothHighlights(false);
}

void OrderTacticChoiceWidget::SelectTactic(int index)
{
    _tacticSelected = index;
    SetDescriptionsColor(CustomColorHelper::PUR_WHITE);
    // Index 0 lights the left half and any other index the right one, so exactly one half is lit.
    // Both letters are requested, but still don't show for tier 0.
    _descriptionWidgetLeft->SetHighlightEnabled(index == 0, true);
    _descriptionWidgetRight->SetHighlightEnabled(index != 0, true);
}

/// A rank of one tactic keeps its only choice.
void OrderTacticChoiceWidget::SwitchTactic()
{
    if (_isMonoTactic) {
        return;
    }
    const int next = _tacticSelected != 0 ? 0 : 1;
    // Raised before SelectTactic, so during the handler TacticSelected() still returns the
    // previous choice; the new one is the second argument.
    onTacticChosen.Execute(_tacticRank, next);
    SelectTactic(next);
}

// Leaves the button itself working: the flag only makes OnTacticClick either switch the tactic or
// report a click on a locked rank.
void OrderTacticChoiceWidget::EnableSelectionInputs(bool isEnabled)
{
    _isTacticUnlocked = isEnabled;
    _selectedTacticBackground->Owner().SetActive(isEnabled);
}

void OrderTacticChoiceWidget::DisposeSignals()
{
    onTacticChosen.Dispose();
    onTacticUnlocked.Dispose();
    onClickOnFindOrderCurrency.Dispose();
    onLockedTacticClicked.Dispose();
    onCantBuyTacticClicked.Dispose();
}

// The signals are not disposed here; the pool does that through DisposeSignals when it is
// destroyed.
void OrderTacticChoiceWidget::OnDestroy()
{
    if (_globalButton) {
        _globalButton->onClick.RemoveAll(this);
    }
}

void OrderTacticChoiceWidget::OnTacticClick(int)
{
    if (_isTacticUnlocked) {
        SwitchTactic();
        return;
    }
    onLockedTacticClicked.Execute(&_globalButton->Owner(), _tacticRank);
}

void OrderTacticChoiceWidget::OnUnlockButtonClick(int)
{
    onTacticUnlocked.Execute(_tacticRank);
}

void OrderTacticChoiceWidget::OnCantBuyTacticClick(int)
{
    onCantBuyTacticClicked.Execute(&_unlockButton->Owner());
}

void OrderTacticChoiceWidget::OnFindCurrency(int id)
{
    onClickOnFindOrderCurrency.Execute(id);
}

void OrderTacticChoiceWidget::SendUIEvent(std::string_view suffix) const
{
    // The event name starts with the tile object's name, so a tile named "Rank" sends
    // "RankEvOrderTacticLocked". Renaming the object changes what listeners receive.
    PushCommand(SendSingleEventCommand{.eventName = fmt::format("{}{}", Owner().Name(), suffix)});
}

void OrderTacticChoiceWidget::SetDescriptionsColor(Color color)
{
    for (const Handle<CustomText>& text : _tacticDescriptions) {
        text->SetColor(color);
    }
}

// Passing false also hides the letters, unlike SelectTactic, which keeps them on the half not
// chosen.
void OrderTacticChoiceWidget::SetBothHighlights(bool highlight)
{
    _descriptionWidgetLeft->SetHighlightEnabled(highlight, highlight);
    _descriptionWidgetRight->SetHighlightEnabled(highlight, highlight);
}

void OrderTacticPoolWidget::AddTile(int index, const OrderTacticCallbacks& callbacks)
{
    // Must come first, because the tile fetched by back() is the one this call adds. Its index
    // then becomes the rank that the tile's signals report.
    Super::AddTile(index, callbacks);
    OrderTacticChoiceWidget& tile = *_tiles.back();
    tile.onTacticChosen.Bind(callbacks.tacticChosen);
    tile.onLockedTacticClicked.Bind(callbacks.lockedTacticClicked);
    tile.onCantBuyTacticClicked.Bind(callbacks.cantBuyTacticClicked);
    tile.onTacticUnlocked.Bind(callbacks.tacticUnlocked);
    tile.onClickOnFindOrderCurrency.Bind(callbacks.findOrderCurrencyClicked);
    tile.Init(index);
}

void OrderTacticPoolWidget::OnDestroy()
{
    for (const Handle<OrderTacticChoiceWidget>& tile : _tiles) {
        if (tile) {
            tile->DisposeSignals();
        }
    }
}

void OrderTacticInGameWidget::Describe(TypeBuilder<OrderTacticInGameWidget>& type)
{
    type.Field("images", &Self::_images).Required();
}

void OrderTacticInGameWidget::Init(int index)
{
    // With 3 images and index 1, only image 1 shows, in the waiting colour. NONE is -1 and matches
    // no position, so it hides them all.
    for (int position = 0; position < std::ssize(_images); ++position) {
        _images[position]->Owner().SetActive(position == index);
    }
    if (index != NONE && HasIndex(_images, index)) {
        _selectedIndex = index;
        _images[index]->SetColor(CustomColorHelper::WARM_GREY);
    }
}

void OrderTacticInGameWidget::Hide()
{
    for (const Handle<Image>& image : _images) {
        image->Owner().SetActive(false);
    }
}

// Changes only the colour, so an image hidden by Hide stays hidden. A later Init with the same
// index sets it back to grey.
void OrderTacticInGameWidget::Activate()
{
    if (HasIndex(_images, _selectedIndex)) {
        _images[_selectedIndex]->SetColor(CustomColorHelper::SUN_YELLOW);
    }
}

} // namespace Halberd
