/*
 * Shows one slot of a deployment grid and turns pointer events on it into moves and swaps of
 * soldiers. The contents live in _look, whose non-zero soldierId marks the slot as used, while
 * _isSoldierOccupationEnabled says whether the soldier is drawn at the moment. Pressing a slot
 * hides its soldier but keeps _look, so a drop on another slot can still read it from the source.
 * SetSlotData has to run before SetSoldierSlot, because the soldier's bonus display is filled from
 * the stored bonus data.
 */
#include "game/ui/deployment/TacticalSlotWidget.h"

#include "base/math/Scalar.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/core/GameParts.h"
#include "game/data/localization/Localization.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/flow/commands/TutorialDragCommands.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/ui/deployment/grid/ThreatLineWidget.h"

namespace Halberd {

namespace {

void SetActive(SceneObject* object, bool isActive)
{
    if (object) {
        object->SetActive(isActive);
    }
}

/// "12%", with halves going to the even neighbour.
std::string BonusPercentText(const GridSlotBonusData& bonus)
{
    // The value is a fraction: 0.125 becomes 12.5 and rounds to 12, while 0.375 becomes 37.5 and
    // rounds to 38.
    return std::to_string(static_cast<int>(Math::Round(bonus.bonusValue * 100))) + "%";
}

Ref<Sprite> LoadBonusIcon(const GridSlotBonusData& bonus)
{
    return GameAccessor::Assets().Load<Sprite>(bonus.iconPath, AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH);
}

} // namespace

// Fields marked Required are dereferenced without a test, and the others are checked where they
// are used. A field that loses the mark needs such a check.
void TacticalSlotWidget::Describe(TypeBuilder<TacticalSlotWidget>& type)
{
    type.Field("soldierInfo", &Self::_soldierInfo).Required();
    type.Field("cellBonusRoot", &Self::_cellBonusRoot);
    type.Field("cellBonusName", &Self::_cellBonusName);
    type.Field("cellBonusValue", &Self::_cellBonusValue);
    type.Field("cellBonusIcon", &Self::_cellBonusIcon);
    type.Field("dragHighlight", &Self::_dragHighlight).Required();
    type.Field("arrowsHighlight", &Self::_arrowsHighlight);
    type.Field("coverImage", &Self::_coverImage).Required();
    type.Field("objectsActiveSlot", &Self::_objectsActiveSlot).Required();
    type.Field("soldierPortrait", &Self::_soldierPortrait).Required();
    type.Field("soldierRoleIcon", &Self::_soldierRoleIcon).Required();
    type.Field("levelText", &Self::_levelText).Required();
    type.Field("bonusAmmount", &Self::_bonusAmmount).Required();
    type.Field("bonusStat", &Self::_bonusStat).Required();
    type.Field("bonusIcon", &Self::_bonusIcon);
    type.Field("bonusLight", &Self::_bonusLight).Required();
    type.Field("bonusBG", &Self::_bonusBG);
    type.Field("bossTagParent", &Self::_bossTagParent);
    type.Field("eliteTagParent", &Self::_eliteTagParent);
    type.Field("threatLineTemplate", &Self::_threatLineTemplate);
}

void TacticalSlotWidget::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _tutorialModel = GetModel<TutorialModel>();
}

// Old lines go first, so retargeting does not pile them up. A null widget clears both target and
// lines, and a target is remembered even when no line can be drawn.
void TacticalSlotWidget::TargetSlot(TacticalSlotWidget* widget, bool drawLine)
{
    DestroyLines();
    _targetWidget = widget;
    if (widget && drawLine) {
        DrawLine(widget->Owner().transform.Position(), true);
    }
}

/// The line lives on the screen's canvas, above both grids.
void TacticalSlotWidget::DrawLine(Vector3 target, bool isLineBidirectional)
{
    Canvas* canvas = Owner().GetComponentInParent<Canvas>();
    if (!_threatLineTemplate || !canvas) {
        return;
    }
    Canvas& root = canvas->Root();
    SceneObject& line = Instantiate(*_threatLineTemplate, &root.Owner());
    ThreatLineWidget& widget = line.RequireComponent<ThreatLineWidget>();
    widget.SetCanvasScale(root.ScaleFactor());
    widget.SetPointA(Owner().transform.Position(), isLineBidirectional);
    widget.SetPointB(target, true);
    widget.SetIconVisibility(false);
    // The line is a child of the root canvas and not of this slot, so the slot has to keep a
    // handle and destroy it itself.
    _threatLines.push_back(&line);
}

void TacticalSlotWidget::DestroyLines()
{
    for (const Handle<SceneObject>& line : _threatLines) {
        if (line) {
            line->Destroy();
        }
    }
    _threatLines.clear();
}

void TacticalSlotWidget::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    DestroyLines();
}

const Image& TacticalSlotWidget::SoldierPortrait() const
{
    return *_soldierPortrait;
}

// Stores the bonus even when there is no _cellBonusRoot, since SetGridBonusToSoldier shows the
// same bonus with the soldier.
void TacticalSlotWidget::SetSlotData(int slotIndex, std::optional<GridSlotBonusData> bonusData)
{
    _gridSlotIndex = slotIndex;
    _bonusData = std::move(bonusData);
    _coverImage->SetActive(_bonusData.has_value());
    if (!_cellBonusRoot) {
        return;
    }
    if (!_bonusData) {
        _cellBonusRoot->SetActive(false);
        return;
    }
    if (_cellBonusName) {
        _cellBonusName->SetText(_bonusData->bonusText);
    }
    if (_cellBonusValue) {
        _cellBonusValue->SetText(BonusPercentText(*_bonusData));
    }
    if (_cellBonusIcon) {
        _cellBonusIcon->SetSprite(LoadBonusIcon(*_bonusData));
    }
    RefreshCellBonus();
}

// Ends with the soldier drawn and the cell bonus hidden. An empty look would still be drawn as
// occupied, so emptying a slot goes through ClearSoldierSlot.
void TacticalSlotWidget::SetSoldierSlot(const SoldierLook& look)
{
    _look = look;
    SetGridBonusToSoldier(true);
    _levelText->SetText("LABEL_LEVEL"_key.Get() + std::to_string(look.level));
    _soldierPortrait->SetSprite(look.portrait);
    _soldierRoleIcon->SetSprite(look.roleIcon);
    SetEliteTagVisibility(look.isElite);
    SetBossTagVisibility(look.isBoss);
    SetSoldierOccupation(true);
}

// Resets the id to 0, which makes IsTileUsed false. The old portrait and level text stay in their
// widgets until the next SetSoldierSlot replaces them.
void TacticalSlotWidget::ClearSoldierSlot()
{
    _look = {};
    SetSoldierOccupation(false);
}

void TacticalSlotWidget::SwapSoldier(TacticalSlotWidget& other)
{
    // This must be a copy, since the calls below overwrite other._look. With soldier 7 here and 9
    // there, the copy holds 9, the other slot takes 7 and this one takes 9.
    const SoldierLook theirs = other._look;
    other.SetSoldierOccupation(false);
    other.SetSoldierSlot(_look);
    SetSoldierSlot(theirs);
}

// Without bonus data the whole display is off. With it, the percentage appears whatever show says,
// and show decides on the stat name.
void TacticalSlotWidget::SetGridBonusToSoldier(bool show)
{
    if (!_bonusData) {
        _bonusAmmount->Owner().SetActive(false);
        _bonusStat->Owner().SetActive(false);
        _bonusLight->SetActive(false);
        SetActive(_bonusBG.Get(), false);
        return;
    }
    _bonusAmmount->SetText(BonusPercentText(*_bonusData));
    _bonusAmmount->Owner().SetActive(true);
    _bonusStat->Owner().SetActive(show);
    if (show) {
        _bonusStat->SetText(_bonusData->bonusText);
        if (_bonusIcon) {
            _bonusIcon->SetSprite(LoadBonusIcon(*_bonusData));
        }
        _bonusLight->SetActive(true);
    }
    SetActive(_bonusBG.Get(), true);
}

// Changes what is drawn and what IsTargetableSlot reports but leaves _look alone, so IsTileUsed
// stays true for a soldier who is merely lifted.
void TacticalSlotWidget::SetSoldierOccupation(bool isEnabled)
{
    _isSoldierOccupationEnabled = isEnabled;
    _soldierInfo->SetActive(isEnabled);
    _objectsActiveSlot->SetActive(isEnabled);
    RefreshCellBonus();
}

/// The cell bonus shows on an empty or vacated slot.
void TacticalSlotWidget::RefreshCellBonus()
{
    if (_bonusData && _cellBonusRoot) {
        _cellBonusRoot->SetActive(!_isSoldierOccupationEnabled);
    }
}

void TacticalSlotWidget::SetCoverActive(bool isActive)
{
    _coverImage->SetActive(isActive);
}

void TacticalSlotWidget::SetEliteTagVisibility(bool isVisible)
{
    SetActive(_eliteTagParent.Get(), isVisible);
}

void TacticalSlotWidget::SetBossTagVisibility(bool isVisible)
{
    SetActive(_bossTagParent.Get(), isVisible);
}

void TacticalSlotWidget::ShowCellDragHighlight()
{
    _dragHighlight->SetActive(true);
    if (IsTileUsed()) {
        _objectsActiveSlot->SetActive(false);
    }
}

void TacticalSlotWidget::HideCellDragHighlight()
{
    _dragHighlight->SetActive(false);
    if (IsTileUsed()) {
        _objectsActiveSlot->SetActive(true);
    }
}

void TacticalSlotWidget::ShowPlacementHighlight(bool isShown)
{
    SetActive(_arrowsHighlight.Get(), isShown);
}

bool TacticalSlotWidget::IsDragStartDisabledByTutorial() const
{
    return _tutorialModel && _tutorialModel->IsDragTutorialRunning() &&
           SoldierID() != _tutorialModel->currentDragTutorialSoldierId;
}

// Both the slot and the soldier must match. If the tutorial wants soldier 7 on index 4, then 7 on
// index 3 and 9 on index 4 are both refused.
bool TacticalSlotWidget::IsDropFinishDisabledByTutorial(uint32_t droppedSoldierId) const
{
    return _tutorialModel && _tutorialModel->IsDragTutorialRunning() &&
           (_gridSlotIndex != _tutorialModel->dragTargetGridIndex ||
            droppedSoldierId != _tutorialModel->currentDragTutorialSoldierId);
}

// Still finds a slot whose soldier is lifted, because OnPointerDown leaves the id in place. The
// result is null when nothing is dragged, when the dragged object has no slot widget, or when its
// slot is empty.
TacticalSlotWidget* TacticalSlotWidget::DraggedSlot(const PointerEvent& event)
{
    TacticalSlotWidget* slot = event.dragged ? event.dragged->GetComponent<TacticalSlotWidget>() : nullptr;
    return slot && slot->IsTileUsed() ? slot : nullptr;
}

void TacticalSlotWidget::OnPointerDown(const PointerEvent&)
{
    if (IsDragStartDisabledByTutorial() || !IsTileUsed()) {
        return;
    }
    SetSoldierOccupation(false);
    onSlotPointerDown.Execute(*this);
}

// A slot with id 0 is left as it is; enabling occupation there would draw a soldier who is no
// longer in it.
void TacticalSlotWidget::OnPointerUp(const PointerEvent&)
{
    if (!IsTileUsed()) {
        return;
    }
    SetSoldierOccupation(true);
    onSlotPointerUp.Execute(*this);
}

void TacticalSlotWidget::OnPointerEnter(const PointerEvent& event)
{
    TacticalSlotWidget* fromSlot = event.isDragging ? DraggedSlot(event) : nullptr;
    if (IsDragStartDisabledByTutorial() || !fromSlot) {
        return;
    }
    ShowPlacementHighlight(true);
    onSlotPointerEnter.Execute(*fromSlot, *this);
}

void TacticalSlotWidget::OnPointerExit(const PointerEvent&)
{
    ShowPlacementHighlight(false);
}

// Dropping a soldier back on its own slot takes the swap branch with both slots the same, which
// ends with the soldier drawn again in place.
void TacticalSlotWidget::OnDrop(const PointerEvent& event)
{
    TacticalSlotWidget* fromSlot = DraggedSlot(event);
    if (!fromSlot || IsDropFinishDisabledByTutorial(fromSlot->SoldierID())) {
        return;
    }
    // Only the guided drag's own drop gets here while it runs.
    if (_tutorialModel && _tutorialModel->IsDragTutorialRunning()) {
        Dispatch(FinishTutorialDragCommand());
    }
    if (IsTileUsed()) {
        fromSlot->SwapSoldier(*this);
    } else {
        // The source's look is passed by reference, so it has to be copied here before
        // ClearSoldierSlot resets it.
        SetSoldierSlot(fromSlot->_look);
        fromSlot->ClearSoldierSlot();
    }
    // Runs after the exchange, so listeners find the new contents in both slots. After a plain
    // move the source is already empty.
    onItemDropToSlot.Execute(*fromSlot, *this);
}

} // namespace Halberd
