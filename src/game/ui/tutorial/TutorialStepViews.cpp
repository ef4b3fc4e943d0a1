/*
 * Limits what the player can touch during a tutorial step and shows the continue button on steps
 * that have one. Both views listen to the model's step signal, where a null step means that there
 * is nothing to restrict or show. The mask view switches off the surrounding scroll views for the
 * length of a step and answers, point by point, whether a pointer may pass.
 */
#include "game/ui/tutorial/TutorialStepViews.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "framework/core/GameAccessor.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/session/UIModel.h"
#include "game/data/tutorial/TutorialModel.h"

namespace Halberd {

void TutorialCanvasMaskView::Initialize()
{
    _tutorialModel = GameAccessor::GetModel<TutorialModel>();
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    _uiModel = GetTesselModel<UIModel>(this);
    // AllowsPointerAt may be asked before this is set; the step's limits are then skipped.
    _modelInitialized = true;

    for (SceneObject* object = Owner().Parent(); object; object = object->Parent()) {
        if (ScrollView* scroll = object->GetComponent<ScrollView>()) {
            _scrollRects.emplace_back(scroll);
        }
    }
    // Inactive ones are included because they may be shown while a step is running.
    for (ScrollView* scroll : Owner().GetComponentsInChildren<ScrollView>(Inactive::INCLUDE)) {
        _scrollRects.emplace_back(scroll);
    }

    _tutorialModel->tutorialInfoUpdated.Bind({this, &Self::TutorialInfoUpdated});
    // A step that began before the binding sent its signal unheard, so it is applied here by hand.
    if (_tutorialModel->IsTutorialRunning()) {
        TutorialInfoUpdated(_tutorialModel->CurrentInfo());
    }
}

void TutorialCanvasMaskView::OnDestroy()
{
    if (_tutorialModel) {
        _tutorialModel->tutorialInfoUpdated.Unbind({this, &Self::TutorialInfoUpdated});
    }
}

void TutorialCanvasMaskView::TutorialInfoUpdated(const TutorialInfoConfig* info)
{
    for (const Handle<ScrollView>& scroll : _scrollRects) {
        // The list is collected once, and a scroll view may be destroyed afterwards.
        if (scroll) {
            scroll->SetEnabled(info == nullptr);
        }
    }
}

bool TutorialCanvasMaskView::AllowsPointerAt(Vector2 screenPoint, const Camera* camera)
{
    // A block of the whole UI takes precedence over the step's own rule. The answer then doesn't
    // depend on the point: pointers pass if there are focus zones or a drag tutorial is running,
    // and are refused otherwise.
    if (_playerSessionModel && _uiModel && _uiModel->ShouldBlockAllUI()) {
        const bool hasFocus = _tutorialModel && !_tutorialModel->focusHitZones.empty();
        return hasFocus || (_tutorialModel && _tutorialModel->IsDragTutorialRunning());
    }
    if (_modelInitialized && _tutorialModel && _tutorialModel->IsTutorialRunning()) {
        const TutorialInfoConfig* step = _tutorialModel->CurrentInfo();
        // A step with a continue button lets pointers through everywhere; any other step confines
        // them to the focus zones.
        if (step && !step->isContinueButton) {
            return IsInsideFocusHitZone(screenPoint, camera);
        }
    }
    return true;
}

bool TutorialCanvasMaskView::IsInsideFocusHitZone(Vector2 screenPoint, const Camera* camera) const
{
    for (const Handle<RectTransform>& zone : _tutorialModel->focusHitZones) {
        if (zone && zone->ContainsScreenPoint(screenPoint, camera)) {
            return true;
        }
    }
    // Also reached when there are no zones or they have all been destroyed, so such a step refuses
    // every point.
    return false;
}

void TutorialContinueButtonView::Describe(TypeBuilder<TutorialContinueButtonView>& type)
{
    type.Field("root", &Self::_root).Required();
}

void TutorialContinueButtonView::Initialize()
{
    // Hidden before the catch-up call below, which may show it again for a step already running.
    _root->SetActive(false);
    _tutorialModel = GameAccessor::GetModel<TutorialModel>();
    _tutorialModel->tutorialInfoUpdated.Bind({this, &Self::TutorialInfoUpdated});
    if (_tutorialModel->IsTutorialRunning()) {
        TutorialInfoUpdated(_tutorialModel->CurrentInfo());
    }
}

void TutorialContinueButtonView::OnDestroy()
{
    if (_tutorialModel) {
        _tutorialModel->tutorialInfoUpdated.Unbind({this, &Self::TutorialInfoUpdated});
    }
}

void TutorialContinueButtonView::TutorialInfoUpdated(const TutorialInfoConfig* info)
{
    _root->SetActive(info && info->isContinueButton);
}

} // namespace Halberd
