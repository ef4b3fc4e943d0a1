#include "game/ui/battle/numbers/DamageColumnSpacing.h"

#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "game/ui/battle/numbers/SoldierDamageBehaviour.h"

#include <algorithm>

namespace Halberd {

void DamageColumnSpacing::Describe(TypeBuilder<DamageColumnSpacing>&) {}

void DamageColumnSpacing::Refresh()
{
    const std::vector<SoldierDamageBehaviour*> everyColumn = EveryColumn();
    std::vector<Column> columns = ColumnsInTheAir(everyColumn);
    PushApart(columns);
    for (Column& column : columns) {
        Shift(column);
    }
    // A column with nothing in the air keeps no shift for its next numbers.
    for (SoldierDamageBehaviour* numbers : everyColumn) {
        const bool isInTheAir =
            std::ranges::any_of(columns, [&](const Column& column) { return column.numbers == numbers; });
        if (!isInTheAir) {
            numbers->SetColumnShift(0);
        }
    }
}

/// The walk over every widget of every soldier is most of the work, so what it finds is kept until the subtree
/// changes. Switching a column's component off leaves the subtree as it was, so each is asked whether it is on.
std::vector<SoldierDamageBehaviour*> DamageColumnSpacing::EveryColumn()
{
    std::vector<SoldierDamageBehaviour*> columns;
    for (const Handle<SoldierDamageBehaviour>& numbers : _everyColumn.Under(Owner())) {
        if (numbers->IsActiveAndEnabled()) {
            columns.push_back(numbers.Get());
        }
    }
    return columns;
}

/// From left to right as they stand now, so that two columns never swap sides while they share the room.
std::vector<DamageColumnSpacing::Column>
DamageColumnSpacing::ColumnsInTheAir(const std::vector<SoldierDamageBehaviour*>& everyColumn) const
{
    std::vector<Column> columns;
    for (SoldierDamageBehaviour* numbers : everyColumn) {
        if (const std::optional<Rect> ink = numbers->ColumnInk(Owner().transform)) {
            columns.push_back({.numbers = numbers, .ink = *ink, .standing = ink->Center().x + CurrentShift(*numbers)});
        }
    }
    std::ranges::stable_sort(columns, [](const Column& a, const Column& b) { return a.standing < b.standing; });
    return columns;
}

float DamageColumnSpacing::UnitsOf(const SoldierDamageBehaviour& numbers) const
{
    return numbers.Owner().transform.LossyScale().x / Owner().transform.LossyScale().x;
}

float DamageColumnSpacing::CurrentShift(const SoldierDamageBehaviour& numbers) const
{
    return numbers.ColumnShift() * UnitsOf(numbers);
}

void DamageColumnSpacing::PushApart(std::vector<Column>& columns)
{
    for (int round = 0; round < ROUNDS; ++round) {
        for (size_t i = 0; i < columns.size(); ++i) {
            for (size_t j = i + 1; j < columns.size(); ++j) {
                Column& left = columns[i];
                Column& right = columns[j];
                const Rect leftInk{left.ink.x + left.shift - GAP / 2, left.ink.y, left.ink.width + GAP,
                                   left.ink.height};
                const Rect rightInk{right.ink.x + right.shift - GAP / 2, right.ink.y, right.ink.width + GAP,
                                    right.ink.height};
                if (!leftInk.Overlaps(rightInk)) {
                    continue;
                }
                const float shared = leftInk.XMax() - rightInk.x;
                left.shift = std::max(left.shift - shared / 2, -MOST_SHIFT);
                right.shift = std::min(right.shift + shared / 2, MOST_SHIFT);
            }
        }
    }
}

/// A column stands aside at once, and drifts back.
void DamageColumnSpacing::Shift(Column& column) const
{
    SoldierDamageBehaviour& numbers = *column.numbers;
    const float current = CurrentShift(numbers);
    const bool isNearer = std::abs(column.shift) < std::abs(current) && column.shift * current >= 0;
    const float step = RETURN_SPEED * Engine::Time::Delta();
    const float shift = isNearer ? Math::MoveTowards(current, column.shift, step) : column.shift;
    numbers.SetColumnShift(shift / UnitsOf(numbers));
}

} // namespace Halberd
