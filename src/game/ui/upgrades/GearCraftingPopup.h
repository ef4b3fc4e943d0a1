#pragma once

#include "base/tasks/Task.h"
#include "engine/ui/text/TextReadings.h"
#include "framework/popups/BasePopup.h"
#include "game/data/items/CraftableItemStateEnum.h"

#include <vector>

namespace Engine {
class RectTransform;
class SceneObject;
class Template;
} // namespace Engine

namespace Halberd {

class ApplicationStateProxyService;
class CraftItemTileWidget;
class CurrencyWidget;
class CustomText;
class GearCraftingModel;
class GearStatsChangeWidget;
class GearsConfigModel;
class HB_StandardButton;
class InventoryService;
class ItemConfig;
class ItemsConfigModel;
class PlayerProgressionModel;
class PlayerSessionModel;
class PositionMotionTween;
class SoldiersConfigModel;
class UILineRenderer;
struct ItemRecipeConfig;

/// One level of a gear piece's recipe tree: the focused item above, the parts its recipe takes below, linked to it and
/// to the deeper level of every part that has a recipe of its own. The player equips the piece, crafts the focused
/// item, drills into a part or goes to find one. The crafting trail lives in the crafting model, and the popup redraws
/// whole on its every change.
class GearCraftingPopup final : public BasePopup<GearCraftingPopup>
{
    DECLARE_TYPE(GearCraftingPopup, BasePopup);

public:
    static void Describe(TypeBuilder<GearCraftingPopup>& type);

    /// The horizontal anchor, in the row's rectangle, of part i among n, laid out symmetrically about the middle.
    static float ChildLinkXAnchor(int i, int n, float step, float rowWidth);

    void OnCraftableItemTileClicked(int index);

private:
    void Initialize() override;
    void OnDestroy() override;

    void RefreshAll();
    void RefreshFocusedItem();
    void RefreshChildren();
    void RefreshEquipButton();
    void RefreshGearPieceData();
    void RefreshGearPartData();
    Task<> RefreshLinksAfterLayout();
    void RefreshLinks();
    int DrawLinkToChildren(int nextLink, int partCount, const ItemRecipeConfig& recipe);
    float GetChildrenLinkXAnchorPostion(int i, int n);
    UILineRenderer& GetLink(int index);

    void OnGearEquip(int);
    void OnGearCraft(int);
    void OnLockedButtonsClicked(int);
    void FindGear(uint32_t itemId);
    void GearEquipedHandler(uint32_t soldierId);
    void OnItemQuantitiesChanged(uint32_t itemId, float delta);
    void OnCraftStopped(uint32_t) { RefreshAll(); }
    void OnClosed(IPopup&);

    bool IsSlotClosed() const;
    CraftableItemStateEnum SlotState() const;
    int GetFocusedIngredientQuantity() const;
    const ItemRecipeConfig* RecipeOf(uint32_t itemId) const;
    bool IsFocusedSlotPiece() const;
    uint32_t SelectedSoldierId() const;
    void ShowFloatingText(const ReadableText& text);

    // The layout.
    Handle<CustomText> _gearName;
    Handle<CustomText> _gearPartName;
    Handle<CraftItemTileWidget> _gearTile;
    std::vector<Handle<CraftItemTileWidget>> _recipeChildrenTiles;
    Handle<GearStatsChangeWidget> _gearStats;
    Handle<HB_StandardButton> _equipButton;
    Handle<HB_StandardButton> _craftButton;
    Handle<CurrencyWidget> _softCurrencyWidget;
    Handle<RectTransform> _popBackground;
    Handle<SceneObject> _linksParent;
    Ref<Template> _linksTemplate;
    Handle<PositionMotionTween> _focusedItemPositionTween;

    Ref<ItemConfig> _focusedItemConfig;
    CraftableItemStateEnum _focusedItemState = CraftableItemStateEnum::NULL_STATE;
    std::vector<Ref<ItemConfig>> _ingredientConfigs;
    std::vector<CraftableItemStateEnum> _recipeChildrenState;
    std::vector<Handle<UILineRenderer>> _links;
    OrderedMap<int, std::vector<float>> _preComputeLinksCoords;
    Handle<Routine> _linksRoutine;

    Handle<InventoryService> _inventoryService;
    Handle<ApplicationStateProxyService> _stateProxyService;
    Handle<PlayerSessionModel> _playerSessionModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<ItemsConfigModel> _itemsConfigModel;
    Handle<GearsConfigModel> _gearsConfigModel;
    Handle<SoldiersConfigModel> _soldiersConfigModel;
    Handle<GearCraftingModel> _gearCraftingModel;
};

} // namespace Halberd
