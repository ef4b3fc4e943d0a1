/*
 * Keeps a pointer over the tutorial element in focus. The focus signal decides whether the step
 * wants a pointer, sets its scale and shows or hides it; OnUpdate then moves it to the middle of
 * the element's zone and copies the opacity of the canvas group above the element.
 */
#include "game/ui/tutorial/TutorialPointerView.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "framework/core/GameAccessor.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/ui/tutorial/TutorialElementView.h"

namespace Halberd {

void TutorialPointerView::Describe(TypeBuilder<TutorialPointerView>& type)
{
    type.Field("root", &Self::_root).Required();
}

void TutorialPointerView::Initialize()
{
    _root->Owner().SetActive(false);
    _tutorialModel = GameAccessor::GetModel<TutorialModel>();
    _tutorialModel->focusHitZoneUpdated.Bind({this, &Self::FocusHitZoneUpdated});
    _canvasGroup = &Owner().RequireComponent<CanvasGroup>();
}

void TutorialPointerView::OnDestroy()
{
    if (_tutorialModel) {
        _tutorialModel->focusHitZoneUpdated.Unbind({this, &Self::FocusHitZoneUpdated});
    }
}

void TutorialPointerView::FocusHitZoneUpdated(ITutorialElement* focus)
{
    auto* element = dynamic_cast<TutorialElementView*>(focus);
    if (!_tutorialModel->IsTutorialRunning()) {
        return;
    }
    const TutorialInfoConfig* step = _tutorialModel->CurrentInfo();
    if (element && step && step->pointer) {
        _tutorialElementView = element;
        _root->GetTransform().SetLocalScale(Vector3(step->pointerScale));
        _root->Owner().SetActive(true);
    } else {
        _root->Owner().SetActive(false);
        _tutorialElementView = nullptr;
    }
}

void TutorialPointerView::OnUpdate()
{
    if (!_tutorialElementView) {
        // Dropping the cache makes the next focus look up its canvas group afresh, even if the
        // same element returns.
        _targetCanvasGroup = nullptr;
        _targetTutorialElement = nullptr;
        return;
    }
    TutorialElementView& element = *_tutorialElementView;
    // Must come before FocusScreenMiddle, which dereferences the zone unchecked.
    if (!element.FocusZone()) {
        return;
    }
    // Without a main camera a world-space element cannot be followed; the pointer stays where it was.
    if (const std::optional<Vector3> middle = element.FocusScreenMiddle()) {
        _root->GetTransform().SetPosition(*middle);
    }
    FollowAlpha(element);
}

void TutorialPointerView::FollowAlpha(TutorialElementView& element)
{
    // The search up the parents runs when the element changes, not in each frame. A search that
    // finds nothing is remembered too, so a group added later goes unnoticed while the focus
    // stays.
    if (_targetTutorialElement.Get() != &element) {
        _targetTutorialElement = &element;
        _targetCanvasGroup = element.Owner().GetComponentInParent<CanvasGroup>();
    }
    // A group at 0.4 makes the pointer 0.4 as well; without a group it is opaque.
    _canvasGroup->SetAlpha(_targetCanvasGroup ? _targetCanvasGroup->Alpha() : 1.0f);
}

} // namespace Halberd
