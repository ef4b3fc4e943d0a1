#pragma once

#include "base/math/Rect.h"
#include "engine/scene/Component.h"
#include "engine/scene/KeptComponents.h"

#include <vector>

namespace Halberd {

class SoldierDamageBehaviour;

/// Keeps the columns of numbers of soldiers who stand close on the screen from crossing: where two would, each
/// stands aside, away from the other, by half of what they share and a gap, so that every number stays over its own
/// soldier's side and reads on its own. A column that no longer needs the room drifts back over its soldier. It works
/// on the columns among its descendants, in its own units.
class DamageColumnSpacing final : public Component
{
    DECLARE_TYPE(DamageColumnSpacing, Component);

public:
    /// Units of this object: the space left between two columns, and the farthest a column stands aside.
    static constexpr float GAP = 6;
    static constexpr float MOST_SHIFT = 90;
    /// Units a second at which a column drifts back.
    static constexpr float RETURN_SPEED = 120;
    /// Rounds of pushing apart, for a group of three or more that push each other.
    static constexpr int ROUNDS = 4;

    static void Describe(TypeBuilder<DamageColumnSpacing>& type);

    /// Spaces the columns now, rather than at the end of the frame.
    void Refresh();

private:
    struct Column
    {
        SoldierDamageBehaviour* numbers;
        /// Without any shift.
        Rect ink;
        /// Where its middle stands now, shift and all.
        float standing = 0;
        /// Units of this object.
        float shift = 0;
    };

    void OnLateUpdate() override { Refresh(); }

    std::vector<SoldierDamageBehaviour*> EveryColumn();
    std::vector<Column> ColumnsInTheAir(const std::vector<SoldierDamageBehaviour*>& everyColumn) const;
    static void PushApart(std::vector<Column>& columns);
    void Shift(Column& column) const;
    /// Of this object, to one of the column's own.
    float UnitsOf(const SoldierDamageBehaviour& numbers) const;
    float CurrentShift(const SoldierDamageBehaviour& numbers) const;

    Engine::KeptComponents<SoldierDamageBehaviour> _everyColumn;
};

} // namespace Halberd
