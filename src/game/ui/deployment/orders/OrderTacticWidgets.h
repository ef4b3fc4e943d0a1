#pragma once

#include "base/math/Color.h"
#include "base/signals/Signal.h"
#include "game/kit/toolkit/AbstractWidget.h"
#include "game/kit/toolkit/pools/TilePoolWidget.h"

namespace Engine {
class Animator;
class Image;
class Sprite;
} // namespace Engine

namespace Halberd {

class CustomText;
class HB_BaseButton;
class HB_BasicPriceButton;

/// One half of a rank's tile: the look of tactic 0 on the left or tactic 1 on the right, lit when it is chosen.
class OrderTacticChoiceTacticWidget final : public AbstractWidget
{
    DECLARE_TYPE(OrderTacticChoiceTacticWidget, AbstractWidget);

public:
    static void Describe(TypeBuilder<OrderTacticChoiceTacticWidget>& type);

    /// `tier` is the rank's index, which picks the sprites of every array.
    void SetRarityVisual(int tier);
    void SetHighlightEnabled(bool highlightEnabled, bool letterEnabled);
    void SetLetterEnabled(bool isEnabled);

private:
    Handle<Animator> _animator;
    std::vector<Ref<Sprite>> _verticalBarSprites;
    std::vector<Ref<Sprite>> _highlightSprites;
    std::vector<Ref<Sprite>> _edgeLightSprites;
    std::vector<Ref<Sprite>> _horizontalLightsSprites;
    Handle<Image> _verticalBar;
    Handle<Image> _highlight;
    Handle<Image> _edgeLight;
    Handle<Image> _topLight;
    Handle<Image> _bottomLight;
    Handle<Image> _halo;
    Handle<SceneObject> _highlightParent;
    Handle<CustomText> _letter;
    Handle<CustomText> _letterShadow;

    Color _rarityColor = Color::BLACK;
    int _currentTier = 0;
};

/// The tile of one rank of an order: its one or two tactics, of which the player picks one once the rank is unlocked,
/// or the price of the rank while it is on sale. The popup decides the state and hears the clicks through signals.
class OrderTacticChoiceWidget final : public AbstractWidget
{
    DECLARE_TYPE(OrderTacticChoiceWidget, AbstractWidget);

public:
    static void Describe(TypeBuilder<OrderTacticChoiceWidget>& type);

    /// Once, when the pool makes the tile.
    void Init(int tacticRank);

    void SetOrderTacticDescriptions(int tier, const std::string& description);
    void SetOrderTacticDescriptions(int tier, const std::string& description1, const std::string& description2);

    void SetOrderRankToAvailable(int tacticSelected);
    void SetOrderRankToOnSale(const std::string& buttonTitle, Ref<Sprite> currencyIcon, int currencyAmount,
                              bool canAfford, bool canUnlockNewOrderRank);
    void SetOrderRankToLocked(const std::string& levelRequired);

    void SelectTactic(int index);
    void SwitchTactic();
    void EnableSelectionInputs(bool isEnabled);

    int TacticRank() const { return _tacticRank; }
    int TacticSelected() const { return _tacticSelected; }
    bool IsTacticUnlocked() const { return _isTacticUnlocked; }
    /// Disposes the five signals.
    void DisposeSignals();

    /// The rank and the index of the tactic chosen.
    Signal<int, int> onTacticChosen;
    Signal<int> onTacticUnlocked;
    /// The number means nothing.
    Signal<int> onClickOnFindOrderCurrency;
    /// The clicked tile and the rank.
    Signal<SceneObject*, int> onLockedTacticClicked;
    /// The price button.
    Signal<SceneObject*> onCantBuyTacticClicked;

private:
    void OnDestroy() override;
    void OnTacticClick(int);
    void OnUnlockButtonClick(int);
    void OnCantBuyTacticClick(int);
    void OnFindCurrency(int);
    void DoNothing(int) {}
    void SendUIEvent(std::string_view suffix) const;
    void SetDescriptionsColor(Color color);
    void SetBothHighlights(bool highlight);

    Handle<Image> _globalBackground;
    Handle<OrderTacticChoiceTacticWidget> _descriptionWidgetLeft;
    Handle<OrderTacticChoiceTacticWidget> _descriptionWidgetRight;
    Handle<Image> _selectedTacticBackground;
    std::vector<Handle<CustomText>> _tacticTexts;
    Handle<HB_BasicPriceButton> _unlockButton;
    Handle<CustomText> _lockText;
    Handle<HB_BaseButton> _globalButton;

    std::vector<Handle<CustomText>> _tacticDescriptions;
    int _tacticRank = 0;
    int _tacticSelected = 0;
    bool _isMonoTactic = false;
    bool _isTacticUnlocked = false;
};

/// What the pick order popup hands to each tactic tile when the pool makes it, in this order: tactic chosen, locked
/// rank clicked, can't-buy clicked, unlock clicked, find-currency clicked.
struct OrderTacticCallbacks
{
    Delegate<void(int, int)> tacticChosen;
    Delegate<void(SceneObject*, int)> lockedTacticClicked;
    Delegate<void(SceneObject*)> cantBuyTacticClicked;
    Delegate<void(int)> tacticUnlocked;
    Delegate<void(int)> findOrderCurrencyClicked;
};

/// The tiles of the ranks of the order shown, one per rank index.
class OrderTacticPoolWidget final : public TilePoolWidget<OrderTacticChoiceWidget, OrderTacticCallbacks>
{
    DECLARE_TYPE(OrderTacticPoolWidget, TilePoolWidget);

public:
    void AddTile(int index, const OrderTacticCallbacks& callbacks) override;

private:
    void OnDestroy() override;
};

/// A row of tactic images for an in-battle order button: the chosen one shows, and lights when the order runs.
class OrderTacticInGameWidget final : public AbstractWidget
{
    DECLARE_TYPE(OrderTacticInGameWidget, AbstractWidget);

public:
    static constexpr int NONE = -1;

    static void Describe(TypeBuilder<OrderTacticInGameWidget>& type);

    void Init(int index);
    void Hide();
    void Activate();

private:
    std::vector<Handle<Image>> _images;
    int _selectedIndex = NONE;
};

} // namespace Halberd
