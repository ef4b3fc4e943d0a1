/*
 * Feeds an animator with the visibility of a row's arrow and with the signed distance from that
 * row to the targeted one.
 */
#include "game/ui/deployment/TacticalThreatArrowWidget.h"

#include "engine/animation/animator/Animator.h"

namespace Halberd {

namespace {

constexpr AnimationName POSITION_PARAMETER = "Position";
constexpr AnimationName IS_VISIBLE_PARAMETER = "IsVisible";

} // namespace

void TacticalThreatArrowWidget::Describe(TypeBuilder<TacticalThreatArrowWidget>& type)
{
    type.Field("animator", &Self::_animator);
    type.Field("rowNumber", &Self::_rowNumber);
    type.Field("team", &Self::_team);
}

void TacticalThreatArrowWidget::SetVisible(bool isVisible)
{
    if (_animator) {
        _animator->SetBool(IS_VISIBLE_PARAMETER, isVisible);
    }
}

void TacticalThreatArrowWidget::SetTargetRow(int targetRow)
{
    if (!_animator) {
        return;
    }
    // From row 1 to target row 3, BLUE gets 3 - 1 = 2 and the other side gets 1 - 3 = -2. Aiming
    // at the same row gives 0 for both.
    const int offset = _team == TeamEnum::BLUE ? targetRow - _rowNumber : _rowNumber - targetRow;
    if (_animator->GetInteger(POSITION_PARAMETER) != offset) {
        _animator->SetInteger(POSITION_PARAMETER, offset);
    }
}

} // namespace Halberd
