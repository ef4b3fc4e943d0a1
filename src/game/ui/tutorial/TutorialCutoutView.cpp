/*
 * Cuts a hole in an overlay image around the tutorial element in focus. The model's focus signal
 * chooses the element, or none when the step has no mask, and OnUpdate then repeats the request so
 * that the hole follows an element that moves. A request writes the material's parameters at once,
 * but the image itself is switched by a routine one frame later.
 */
#include "game/ui/tutorial/TutorialCutoutView.h"

#include "base/object/Global.h"
#include "base/tasks/Waits.h"
#include "engine/logging/LiveLogger.h"
#include "engine/render/Screen.h"
#include "engine/render/materials/Material.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/GameAccessor.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/helpers/ui/UIHelper.h"
#include "game/presentation/materials/ShaderModel.h"
#include "game/ui/tutorial/TutorialElementView.h"

namespace Halberd {

void TutorialCutoutView::Describe(TypeBuilder<TutorialCutoutView>& type)
{
    type.Field("cutout", &Self::_cutout).Required();
}

void TutorialCutoutView::Initialize()
{
    // A copy of its own, so that the shared material keeps its values.
    _cutout->SetMaterial(_cutout->GetMaterial().Copy());
    _tutorialModel = GameAccessor::GetModel<TutorialModel>();
    // Matches the initial _cutoutEnabled of false, so the first request to show counts as a
    // change.
    _cutout->SetEnabled(false);
    _tutorialModel->focusHitZoneUpdated.Bind({this, &Self::OnFocusHitZoneUpdated});
}

void TutorialCutoutView::OnDestroy()
{
    if (_tutorialModel) {
        _tutorialModel->focusHitZoneUpdated.Unbind({this, &Self::OnFocusHitZoneUpdated});
    }
}

void TutorialCutoutView::OnFocusHitZoneUpdated(ITutorialElement* focus)
{
    // Gives null for no focus and for an element of another class; both end up as no mask below.
    auto* element = dynamic_cast<TutorialElementView*>(focus);
    if (!_tutorialModel->IsTutorialRunning()) {
        return;
    }
    const TutorialInfoConfig* step = _tutorialModel->CurrentInfo();
    const bool isMasked = element && step && step->mask;
    _tutorialElementView = isMasked ? element : nullptr;
    EnableCutout(static_cast<bool>(_tutorialElementView));
}

void TutorialCutoutView::OnUpdate()
{
    if (_tutorialElementView) {
        EnableCutout(true);
    }
}

void TutorialCutoutView::EnableCutout(bool enabled)
{
    const Vector4 params = CutoutParams(enabled);
    if (_cutout && _cutout->OwnMaterial()) {
        _cutout->OwnMaterial()->SetVector(ShaderModel::gradientParams, params);
    } else {
        LiveLogger::LogWarning("Cannot set material gradient params due to null image or material.");
    }

    // _cutoutEnabled is the state last applied, not the one last asked for. If it is false, a
    // request for true starts a routine; a request for false before that routine runs equals the
    // applied state, so stopping the routines drops the pending switch. A repeated request for
    // true merely starts another routine that writes the same value.
    if (enabled != _cutoutEnabled) {
        StartRoutine(ApplyNextFrame(enabled));
    } else {
        StopAllRoutines();
    }
}

Vector4 TutorialCutoutView::CutoutParams(bool enabled) const
{
    Vector3 centre{0, 0, 0};
    float size = 0;
    // Without a zone, the centre and size stay zero and just the aspect ratio is filled in.
    RectTransform* zone = enabled && _tutorialElementView ? _tutorialElementView->FocusZone() : nullptr;
    if (zone) {
        const std::optional<Vector3> onScreen = _tutorialElementView->FocusScreenMiddle();
        if (!onScreen) {
            LiveLogger::LogWarning(
                "Cannot determine the world space to screen space cutout position due to null Camera.");
        }
        // Without a camera, the world position stands in for the pixel position.
        centre = onScreen.value_or(_tutorialElementView->FocusWorldMiddle());

        const Vector2 rectSize = zone->Size();
        // The longer side sets the size. A side of a quarter of SCREEN_WIDTH_REF gives 0.25, and a
        // maskScale of 2 makes it 0.5.
        size = std::max(rectSize.x, rectSize.y) / static_cast<float>(UIHelper::SCREEN_WIDTH_REF);
        if (const TutorialInfoConfig* step = _tutorialModel->CurrentInfo()) {
            size *= step->maskScale;
        } else {
            LiveLogger::LogWarning("Cannot determine the cutout scale due to null tutorial current info.");
        }
    }
    const Screen& screen = Global<Screen>();
    const float width = static_cast<float>(screen.Width());
    const float height = static_cast<float>(screen.Height());
    // On a 1600 x 800 screen, a centre at (400, 200) gives (0.25, 0.25, 2, size).
    return {centre.x / width, centre.y / height, width / height, size};
}

Task<> TutorialCutoutView::ApplyNextFrame(bool enabled)
{
    // EnableCutout has written the parameters before this wait, so the image does not appear with
    // those of an earlier focus.
    co_await NextFrame();
    _cutoutEnabled = enabled;
    _cutout->SetEnabled(enabled);
}

} // namespace Halberd
