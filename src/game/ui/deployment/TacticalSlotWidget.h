#pragma once

#include "base/signals/Signal.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/events/PointerHandlers.h"
#include "game/data/deployment/DeploymentGridData.h"
#include "game/data/deployment/ITacticalSlot.h"
#include "game/net/bridge/VantorComplientView.h"

#include <optional>

namespace Engine {
class Image;
class Sprite;
class Template;
class Text;
} // namespace Engine

namespace Halberd {

class TutorialModel;

/// A slot of a deployment grid: the soldier who stands on it, or the slot's cell bonus. The player lifts a soldier out
/// of a slot and drops it on another, which moves it there or exchanges the two.
class TacticalSlotWidget final : public VantorComplientView,
                                 public PressHandler,
                                 public HoverHandler,
                                 public DragHandler,
                                 public DropHandler,
                                 public ITacticalSlot
{
    DECLARE_TYPE(TacticalSlotWidget, VantorComplientView);

public:
    static void Describe(TypeBuilder<TacticalSlotWidget>& type);

    /// What a slot shows of its soldier, which a swap exchanges.
    struct SoldierLook
    {
        uint32_t soldierId = 0;
        Ref<Sprite> portrait;
        int rank = 0;
        int level = 0;
        bool isPvp = false;
        bool isElite = false;
        bool isBoss = false;
        Ref<Sprite> roleIcon;
    };

    void SetSlotData(int slotIndex, std::optional<GridSlotBonusData> bonusData);
    void SetSoldierSlot(const SoldierLook& look);
    void ClearSoldierSlot();
    void SwapSoldier(TacticalSlotWidget& other);

    void SetSoldierOccupation(bool isEnabled);
    void SetCoverActive(bool isActive);
    void SetEliteTagVisibility(bool isVisible);
    void SetBossTagVisibility(bool isVisible);
    void ShowCellDragHighlight();
    void HideCellDragHighlight();
    void ShowPlacementHighlight(bool isShown);

    bool IsHighlighted() const { return _arrowsHighlight && _arrowsHighlight->IsActiveSelf(); }
    const Image& SoldierPortrait() const;
    bool IsTargetableSlot() const { return _isSoldierOccupationEnabled || IsHighlighted(); }

    /// Remembers the slot of the other grid that this slot's soldier aims at, and draws the line to it if asked.
    void TargetSlot(TacticalSlotWidget* widget, bool drawLine = false);
    /// A line from this slot to the target, with an arrowhead at the target and one here when both aim.
    void DrawLine(Vector3 target, bool isLineBidirectional);
    void DestroyLines();
    Handle<TacticalSlotWidget> TargetWidget() const { return _targetWidget; }

    bool IsTileUsed() const override { return _look.soldierId != 0; }
    uint32_t SoldierID() const override { return _look.soldierId; }
    SceneObject& Owner() const override { return VantorComplientView::Owner(); }
    int GridSlotIndex() const { return _gridSlotIndex; }
    bool IsSoldierOccupationEnabled() const { return _isSoldierOccupationEnabled; }
    const std::optional<GridSlotBonusData>& BonusData() const { return _bonusData; }

    bool IsDragStartDisabledByTutorial() const;
    bool IsDropFinishDisabledByTutorial(uint32_t droppedSoldierId) const;

    Signal<TacticalSlotWidget&> onSlotPointerDown;
    Signal<TacticalSlotWidget&> onSlotPointerUp;
    /// With the slot that the drag started from, and this one.
    Signal<TacticalSlotWidget&, TacticalSlotWidget&> onSlotPointerEnter;
    Signal<TacticalSlotWidget&, TacticalSlotWidget&> onItemDropToSlot;

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnDrop(const PointerEvent& event) override;

    /// The slot that is being dragged, while it holds a soldier.
    static TacticalSlotWidget* DraggedSlot(const PointerEvent& event);

    void SetGridBonusToSoldier(bool show);
    void RefreshCellBonus();

    Handle<SceneObject> _soldierInfo;
    Handle<SceneObject> _cellBonusRoot;
    Handle<Text> _cellBonusName;
    Handle<Text> _cellBonusValue;
    Handle<Image> _cellBonusIcon;
    Handle<SceneObject> _dragHighlight;
    Handle<SceneObject> _arrowsHighlight;
    Handle<SceneObject> _coverImage;
    Handle<SceneObject> _objectsActiveSlot;
    Handle<Image> _soldierPortrait;
    Handle<Image> _soldierRoleIcon;
    Handle<Text> _levelText;
    Handle<Text> _bonusAmmount;
    Handle<Text> _bonusStat;
    Handle<Image> _bonusIcon;
    Handle<SceneObject> _bonusLight;
    Handle<SceneObject> _bonusBG;
    Handle<SceneObject> _bossTagParent;
    Handle<SceneObject> _eliteTagParent;

    Handle<TutorialModel> _tutorialModel;
    SoldierLook _look;
    int _gridSlotIndex = 0;
    std::optional<GridSlotBonusData> _bonusData;
    bool _isSoldierOccupationEnabled = false;
    Handle<TacticalSlotWidget> _targetWidget;
    Ref<Template> _threatLineTemplate;
    std::vector<Handle<SceneObject>> _threatLines;
};

} // namespace Halberd
