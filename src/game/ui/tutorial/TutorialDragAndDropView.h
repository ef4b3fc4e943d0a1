#pragma once

#include "base/math/Vector.h"
#include "framework/tessel/AbstractView.h"
#include "game/data/ui/DraggingState.h"

namespace Engine {
class RectTransform;
}

namespace Halberd {

class PositionMotionTween2;
class TutorialModel;

/// The hand that shows a guided drag, from the drag's start to its end. Its animation calls
/// ResetPointerInitialPosition and PlayDragMotionTween.
class TutorialDragAndDropView final : public Tessel::AbstractView
{
    DECLARE_TYPE(TutorialDragAndDropView, Tessel::AbstractView);

public:
    static void Describe(TypeBuilder<TutorialDragAndDropView>& type);

    /// Degrees about z that turn the hand from `start` towards `finish`.
    static float HandAngle(Vector3 start, Vector3 finish);

    void OnDragStateChanged(DraggingState state);
    void ResetPointerInitialPosition();
    void PlayDragMotionTween();

private:
    void Initialize() override;
    void OnDestroy() override;

    void ReadPoints();
    void Place();
    void RefreshWhenNeeded();

    Handle<SceneObject> _view;
    Handle<RectTransform> _root;
    Handle<SceneObject> _pointerRoot;
    Handle<PositionMotionTween2> _positionMotionTween;
    Handle<SceneObject> _targetPoint;
    Handle<SceneObject> _hand;
    Handle<TutorialModel> _tutorialModel;
    Vector3 _startPoint{};
    Vector3 _finishPoint{};
};

} // namespace Halberd
