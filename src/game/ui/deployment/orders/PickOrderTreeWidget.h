#pragma once

#include "game/kit/toolkit/AbstractWidget.h"

namespace Engine {
class RectTransform;
}

namespace Halberd {

/// The lines of the pick order popup that join the slot being chosen to its order, and the order to its unlocked
/// ranks.
class PickOrderTreeWidget final : public AbstractWidget
{
    DECLARE_TYPE(PickOrderTreeWidget, AbstractWidget);

public:
    /// Widths of the scaled line, in canvas units, from slot 0 and from slot 1.
    static constexpr float SCALED_LINE_WIDTH_ORDER_0 = 183;
    static constexpr float SCALED_LINE_WIDTH_ORDER_1 = 41;

    static void Describe(TypeBuilder<PickOrderTreeWidget>& type);

    void OnOrderSelected(int orderSlot);
    /// Hides the tactics line without a rank to reach.
    void HighlightTacticsLine(int unlockedRankCount);

private:
    std::vector<Handle<SceneObject>> _slotLines;
    Handle<RectTransform> _scaledLine;
    Handle<RectTransform> _tacticsLine;
    /// Heights of the tactics line, by the number of unlocked ranks minus one.
    std::vector<float> _tacticsAnchors;
};

} // namespace Halberd
