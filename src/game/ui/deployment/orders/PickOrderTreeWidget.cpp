/*
 * Draws the lines that link the chosen slot to its order and run along the ranks already open. The
 * popup calls OnOrderSelected with a slot index and HighlightTacticsLine with a count of open
 * ranks; neither call depends on the other.
 */
#include "game/ui/deployment/orders/PickOrderTreeWidget.h"

#include "base/containers/Lists.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"

namespace Halberd {

void PickOrderTreeWidget::Describe(TypeBuilder<PickOrderTreeWidget>& type)
{
    type.Field("slotLines", &Self::_slotLines).Required();
    type.Field("scaledLine", &Self::_scaledLine).Required();
    type.Field("tacticsLine", &Self::_tacticsLine).Required();
    type.Field("tacticsAnchors", &Self::_tacticsAnchors).Required();
}

void PickOrderTreeWidget::OnOrderSelected(int orderSlot)
{
    for (int slot = 0; slot < std::ssize(_slotLines); ++slot) {
        _slotLines[slot]->SetActive(slot == orderSlot);
    }
    const float width = orderSlot == 0 ? SCALED_LINE_WIDTH_ORDER_0 : SCALED_LINE_WIDTH_ORDER_1;
    _scaledLine->SetSize(Axis::HORIZONTAL, width);
}

void PickOrderTreeWidget::HighlightTacticsLine(int unlockedRankCount)
{
    SceneObject& line = _tacticsLine->Owner();
    // The count is turned into an index: 3 open ranks use the length in _tacticsAnchors[2]. A
    // count of zero, or one past the list, hides the line.
    if (unlockedRankCount <= 0 || !HasIndex(_tacticsAnchors, unlockedRankCount - 1)) {
        line.SetActive(false);
        return;
    }
    line.SetActive(true);
    _tacticsLine->SetSize(Axis::VERTICAL, _tacticsAnchors[unlockedRankCount - 1]);
}

} // namespace Halberd
