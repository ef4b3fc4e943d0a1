/*
 * Lays out a line between two world points by turning, sizing and centring one root, whose two
 * halves can leave a gap for the icon. The setters for points and scale only store values;
 * RefreshLine turns them into a layout. With per-frame updating on, OnEnable starts a chain in
 * which each refresh schedules the next. With it off, the owner must call RefreshLine after moving
 * a point, while switching between split and full width refreshes by itself.
 */
#include "game/ui/deployment/grid/ThreatLineWidget.h"

#include "base/math/Rotation.h"
#include "base/tasks/Waits.h"
#include "engine/animation/animator/Animator.h"
#include "engine/loop/Time.h"
#include "engine/render/materials/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"

#include <cmath>

namespace Halberd {

namespace {

// 180 divided by pi: atan2 answers in radians, the transform takes degrees.
constexpr float RADIANS_TO_DEGREES = 57.29578f;

} // namespace

void ThreatLineWidget::Describe(TypeBuilder<ThreatLineWidget>& type)
{
    type.Field("rootTransform", &Self::_rootTransform).Required();
    type.Field("rightLine", &Self::_rightLine).Required();
    type.Field("leftLine", &Self::_leftLine).Required();
    type.Field("rightArrow", &Self::_rightArrow).Required();
    type.Field("leftArrow", &Self::_leftArrow).Required();
    type.Field("threatIcon", &Self::_threatIcon).Required();
    type.Field("leftAnchor", &Self::_leftAnchor).Required();
    type.Field("rightAnchor", &Self::_rightAnchor).Required();
    type.Field("animator", &Self::_animator);
    type.Field("normalMaterial", &Self::_normalMaterial);
    type.Field("invertedMaterial", &Self::_invertedMaterial);
    type.Field("isUpdatingEachFrame", &Self::_isUpdatingEachFrame);
    type.Field("canvasScale", &Self::_canvasScale);
}

void ThreatLineWidget::SetPointA(Vector3 position, bool isAttacker)
{
    _pointAPosition = position;
    _isAAttacker = isAttacker;
}

void ThreatLineWidget::SetPointB(Vector3 position, bool isAttacker)
{
    _pointBPosition = position;
    _isBAttacker = isAttacker;
}

void ThreatLineWidget::SetIconVisibility(bool shouldDisplay)
{
    if (_animator) {
        _animator->SetBool("ShouldDisplayIcon", shouldDisplay);
    }
    _threatIcon->Owner().SetActive(shouldDisplay);
}

void ThreatLineWidget::SplitLine()
{
    _isCenterIconDisplayed = true;
    // With per-frame updating the coming refresh picks the flag up, so none is forced here.
    if (!_isUpdatingEachFrame) {
        RefreshLine();
    }
}

void ThreatLineWidget::SetLinesFullWidth()
{
    _isCenterIconDisplayed = false;
    if (!_isUpdatingEachFrame) {
        RefreshLine();
    }
}

void ThreatLineWidget::OnEnable()
{
    if (_isUpdatingEachFrame) {
        StartRoutine(RefreshNextFrame());
    }
}

/// Each refresh starts the next, so the line follows its points while it is enabled.
Task<> ThreatLineWidget::RefreshNextFrame()
{
    co_await NextFrame();
    RefreshLine();
}

// Each attacker flag moves with its position, so after a swap PointA and IsAAttacker describe what
// was set as B. Points with equal x stay as they are.
void ThreatLineWidget::SwapPointsIfNeeded()
{
    if (_pointAPosition.x > _pointBPosition.x) {
        std::swap(_pointAPosition, _pointBPosition);
        std::swap(_isAAttacker, _isBAttacker);
    }
}

void ThreatLineWidget::RefreshLine()
{
    SwapPointsIfNeeded();
    // Dividing by the scale turns world distance into canvas units. At scale 2.25, points 675
    // apart in x and 900 in y give a delta of 300 by 400, hence a length of 500 and an angle of
    // about 53 degrees.
    const Vector2 delta = Vector2(_pointBPosition - _pointAPosition) / _canvasScale;
    // Both ends on one vertical stand the line upright; atan2 keeps that case defined.
    const float angle = std::atan2(delta.y * 0.5f, delta.x * 0.5f) * RADIANS_TO_DEGREES;
    _rootTransform->Owner().transform.SetLocalEulerAngles({0, 0, angle});
    // Reset after the root has turned, so the anchors and the icon stay level whatever the slope
    // of the line.
    for (RectTransform* upright : {_leftAnchor.Get(), _rightAnchor.Get(), _threatIcon.Get()}) {
        upright->Owner().transform.SetRotation(Math::IDENTITY);
    }

    const float length = std::sqrt(delta.x * delta.x + delta.y * delta.y);
    _rootTransform->SetSize(Axis::HORIZONTAL, length);
    // For a length of 500, each half is 250 wide, or 205 when the 90 units of the centre are kept
    // free.
    const float half = length * 0.5f - (_isCenterIconDisplayed ? FIXED_CENTER_WIDTH * 0.5f : 0);
    for (Image* line : {_rightLine.Get(), _leftLine.Get()}) {
        line->GetRectTransform().Parent()->SetSize(Axis::HORIZONTAL, half);
    }
    // The midpoint is taken from the undivided positions, since this sets a world position, not a
    // size.
    _rootTransform->Owner().transform.SetPosition((_pointAPosition + _pointBPosition) * 0.5f);

    // After the swap A is the left end, and its attack shows the right arrow. If both ends attack,
    // both arrows show, but A alone decides the left line's material and whether the icon is
    // mirrored.
    _rightArrow->SetActive(_isAAttacker);
    _leftArrow->SetActive(_isBAttacker);
    _leftLine->SetMaterial(_isAAttacker ? _invertedMaterial : _normalMaterial);
    _threatIcon->Owner().transform.SetLocalScale(_isAAttacker ? Vector3(1, 1, 1) : Vector3(-1, 1, 1));

    // A hidden line lets the chain end here; OnEnable starts it again.
    if (_isUpdatingEachFrame && Owner().IsActiveInHierarchy()) {
        StartRoutine(RefreshNextFrame());
    }
}

} // namespace Halberd
