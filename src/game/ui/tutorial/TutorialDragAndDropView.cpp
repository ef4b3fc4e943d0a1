/*
 * Shows a hand moving along the path of a guided drag. The model's drag signal reads both ends,
 * shows the view and places its parts, or pauses the tween and hides the view when the drag ends.
 * While the view is shown, its animation puts the pointer back at the start and plays the tween
 * towards the target; both calls first check whether the model's start point has changed.
 */
#include "game/ui/tutorial/TutorialDragAndDropView.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "framework/core/GameAccessor.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/kit/motion/tweens/PositionTweens.h"

#include <cmath>
#include <numbers>

namespace Halberd {

void TutorialDragAndDropView::Describe(TypeBuilder<TutorialDragAndDropView>& type)
{
    type.Field("view", &Self::_view).Required();
    type.Field("root", &Self::_root).Required();
    type.Field("pointerRoot", &Self::_pointerRoot).Required();
    type.Field("positionMotionTween", &Self::_positionMotionTween).Required();
    type.Field("targetPoint", &Self::_targetPoint).Required();
    type.Field("hand", &Self::_hand).Required();
    // Exposed by name because the animation calls these two; nothing in the C++ code here does.
    type.Method("ResetPointerInitialPosition", &Self::ResetPointerInitialPosition);
    type.Method("PlayDragMotionTween", &Self::PlayDragMotionTween);
}

/// 90 + atan2(dy, dx), within (-180, 180]: a drag to the left turns the other way. Unlike the slope's arctangent,
/// it needs no division, so a vertical drag points the right way.
float TutorialDragAndDropView::HandAngle(Vector3 start, Vector3 finish)
{
    const float radians = std::atan2(finish.y - start.y, finish.x - start.x);
    const float degrees = 90.0f + radians * 180.0f / std::numbers::pi_v<float>;
    // The sum lies between -90 and 270, so one subtraction is enough. A drag straight down gives
    // -90 + 90 = 0, the unrotated hand; one straight left gives 180 + 90 = 270, which becomes -90.
    return degrees > 180.0f ? degrees - 360.0f : degrees;
}

void TutorialDragAndDropView::Initialize()
{
    _view->SetActive(false);
    _tutorialModel = GameAccessor::GetModel<TutorialModel>();
    // Unbinding first keeps a repeated Initialize from leaving the handler bound twice.
    _tutorialModel->dragStateChanged.Unbind({this, &Self::OnDragStateChanged});
    _tutorialModel->dragStateChanged.Bind({this, &Self::OnDragStateChanged});
}

void TutorialDragAndDropView::OnDestroy()
{
    if (_tutorialModel) {
        _tutorialModel->dragStateChanged.Unbind({this, &Self::OnDragStateChanged});
    }
}

void TutorialDragAndDropView::OnDragStateChanged(DraggingState state)
{
    if (state == DraggingState::DragEnded) {
        _positionMotionTween->Pause(true);
        _view->SetActive(false);
        return;
    }
    // States other than DragEnded all come here, so a later state of the same drag simply places
    // the hand again.
    ReadPoints();
    _view->SetActive(true);
    Place();
}

void TutorialDragAndDropView::ReadPoints()
{
    _startPoint = _tutorialModel->GetDragStart();
    _finishPoint = _tutorialModel->GetDragEnd();
}

void TutorialDragAndDropView::Place()
{
    _root->GetTransform().SetLocalEulerAngles({0, 0, HandAngle(_startPoint, _finishPoint)});
    // Clears the hand's own turn, so that it doesn't add to the angle set on the root.
    _hand->transform.SetLocalRotation(Math::IDENTITY);
    _root->GetTransform().SetPosition(_startPoint);
    // Comes after the root's moves: if the target hangs under the root, turning or moving the root
    // later would carry it off the finish point.
    _targetPoint->transform.SetPosition(_finishPoint);
}

void TutorialDragAndDropView::RefreshWhenNeeded()
{
    if (_tutorialModel->GetDragStart() != _startPoint) {
        ReadPoints();
        Place();
    }
}

void TutorialDragAndDropView::ResetPointerInitialPosition()
{
    RefreshWhenNeeded();
    _pointerRoot->transform.SetPosition(_root->GetTransform().Position());
}

void TutorialDragAndDropView::PlayDragMotionTween()
{
    RefreshWhenNeeded();
    // The ends are set before the clip is reset and played, so the run uses the current drag.
    // Pause(false) lifts the pause that the end of an earlier drag left on the tween.
    _positionMotionTween->SetFromToTransforms(&_root->Owner(), _targetPoint);
    _positionMotionTween->ResetClip(true);
    _positionMotionTween->Pause(false);
    _positionMotionTween->PlayForward();
}

} // namespace Halberd
