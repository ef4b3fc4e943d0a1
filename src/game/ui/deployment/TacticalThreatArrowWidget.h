#pragma once

#include "engine/scene/Component.h"
#include "game/helpers/battle/TeamHelper.h"

namespace Engine {
class Animator;
}

namespace Halberd {

/// The arrow of one row of a grid, which points at the row that the row's soldiers aim at.
class TacticalThreatArrowWidget final : public Component
{
    DECLARE_TYPE(TacticalThreatArrowWidget, Component);

public:
    static void Describe(TypeBuilder<TacticalThreatArrowWidget>& type);

    void SetVisible(bool isVisible);
    void SetTargetRow(int targetRow);

private:
    /// Without one the arrow shows nothing.
    Handle<Animator> _animator;
    int _rowNumber = 0;
    /// Decides which way the offset counts.
    TeamEnum _team = TeamEnum::BLUE;
};

} // namespace Halberd
