/*
 * Tells a full-screen overlay material which rectangles to leave uncovered. An element view
 * announces its rectangle with a register event and takes it back with a withdraw event, following
 * its enabled state. The mask view doesn't handle those events itself: it reads the resulting
 * target list from CutoutMaskModel, sends the count when the model signals a change, and
 * recomputes the rectangles' positions in each update, so the holes follow moving targets.
 */
#include "game/ui/tutorial/CutoutMaskViews.h"

#include "base/containers/Lists.h"
#include "base/object/Global.h"
#include "engine/render/Screen.h"
#include "engine/render/materials/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/flow/events/RenderingEvents.h"

namespace Halberd {

void CutoutMaskElementView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    // Has to be set before registering: the event carries this handle, and OnEnable takes a filled
    // handle as the sign that Tessel is ready.
    _rectTransform = &Owner().RequireComponent<RectTransform>();
    // A scene's objects are enabled before Tessel is ready, and only now can they be told about.
    if (IsActiveAndEnabled()) {
        SetRegistered(true);
    }
}

void CutoutMaskElementView::OnCustomDestroy()
{
    SetRegistered(false);
    Super::OnCustomDestroy();
}

void CutoutMaskElementView::OnEnable()
{
    if (_rectTransform) {
        SetRegistered(true);
    }
}

void CutoutMaskElementView::OnDisable()
{
    // Needs no readiness check, because an element that was not registered leaves SetRegistered at
    // its first test.
    SetRegistered(false);
}

/// The mask holds a rectangle registered twice twice, so each change is sent once.
void CutoutMaskElementView::SetRegistered(bool isRegistered)
{
    if (isRegistered == _isRegistered) {
        return;
    }
    _isRegistered = isRegistered;
    const int eventId = isRegistered ? CutoutMaskEvent::REGISTER : CutoutMaskEvent::WITHDRAW;
    Dispatch(New<CutoutMaskEvent>(eventId, _rectTransform));
}

void CutoutMaskView::Initialize()
{
    _cutoutMaskModel = GetTesselModel<CutoutMaskModel>(this);
    _overlay = Owner().RequireComponent<Image>().OwnMaterial();
    _paramLengthId = PARAM_LENGTH;
    _paramArrayId = PARAMS_ARRAY;
    _targetsWorldParams.fill(Vector4{0});
    if (_cutoutMaskModel) {
        _cutoutMaskModel->updatedTargets.Bind({this, &Self::UpdateTargets});
    }
}

void CutoutMaskView::OnDestroy()
{
    // A count of zero makes OnUpdate return at once.
    _targetRectCount = 0;
    if (_cutoutMaskModel) {
        _cutoutMaskModel->updatedTargets.Unbind({this, &Self::UpdateTargets});
    }
}

void CutoutMaskView::UpdateTargets()
{
    _targetRectCount = _cutoutMaskModel ? Count(_cutoutMaskModel->Targets()) : 0;
    if (_overlay) {
        _overlay->SetFloat(_paramLengthId, static_cast<float>(_targetRectCount));
    }
}

void CutoutMaskView::OnUpdate()
{
    if (_targetRectCount == 0 || !_cutoutMaskModel) {
        return;
    }
    const Screen& screen = Global<Screen>();
    const float width = static_cast<float>(screen.Width());
    const float height = static_cast<float>(screen.Height());
    const std::vector<Handle<RectTransform>>& targets = _cutoutMaskModel->Targets();
    // The count dates from the last signal while the list is read live, so the smaller of the two
    // keeps the index inside a list that has shrunk since.
    const int count = std::min(_targetRectCount, Count(targets));
    // The slot of a destroyed rectangle keeps its last values.
    for (int i = 0; i < count; ++i) {
        if (!targets[i]) {
            continue;
        }
        const std::array<Vector3, 4> corners = targets[i]->WorldCorners();
        const Vector3 bottomLeft = corners[0];
        const Vector3 topLeft = corners[1];
        const Vector3 bottomRight = corners[3];
        // The offset is added first, then the scale applied. On a 1000 x 500 screen, a rectangle
        // from (200, 100) to (400, 200) gives (-0.2, -0.2, 5, 5). The pixel (300, 150) is (0.3,
        // 0.3) of the screen, and (0.3 - 0.2) * 5 = 0.5 on both axes, the rectangle's middle.
        _targetsWorldParams[i] = {-bottomLeft.x / width, -bottomLeft.y / height, width / (bottomRight.x - bottomLeft.x),
                                  height / (topLeft.y - bottomLeft.y)};
    }
    if (_overlay) {
        _overlay->SetVectors(_paramArrayId, _targetsWorldParams);
    }
}

} // namespace Halberd
