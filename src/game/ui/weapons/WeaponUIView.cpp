#include "game/ui/weapons/WeaponUIView.h"

#include "base/math/Rotation.h"
#include "engine/logging/SharedSymbols.h"
#include "engine/render/Screen.h"
#include "engine/render/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/helpers/ui/UIHelper.h"

namespace Halberd {

void WeaponUIView::Describe(TypeBuilder<WeaponUIView>& type)
{
    type.Field("camera", &Self::_camera);
    type.Field("extraCameraRoot", &Self::_extraCameraRoot).Required();
    type.Field("startingPosition", &Self::_startingPosition);
}

void WeaponUIView::OnCustomTesselReady()
{
    for (const Ref<SceneObject>& child : _extraCameraRoot->Children()) {
        if (Camera* camera = child->GetComponent<Camera>()) {
            _extraCamera = camera;
            break;
        }
    }
    WeaponPresenter::OnCustomTesselReady();
}

void WeaponUIView::OnWeaponChanged()
{
    _extraCameraRoot->transform.SetLocalRotation(Math::AngleAxis(_startingPosition, Math::UP));
    if (!_extraCamera || !SwitchToSessionWeapon(*_extraCamera)) {
        return;
    }
    RequireModel(_currentWeaponId);
}

void WeaponUIView::Turn(int x)
{
    const float angle = TurnAngle(_oldPosX, x, Global<Screen>().Width());
    _extraCameraRoot->transform.SetLocalRotation(_extraCameraRoot->transform.LocalRotation() *
                                                 Math::AngleAxis(angle, Math::UP));
    _oldPosX = x;
}

void WeaponUIView::OnAreaFrame()
{
    // Fitted again whenever the screen changes shape, as a desktop window can, or the area moves, as it does when its
    // canvas is first placed before its camera.
    const AreaPlace fitting{Global<Screen>().Size(), _weaponRectTransform->GetTransform().Position(),
                            _weaponRectTransform->LocalRect()};
    if (Global<SharedSymbols>().IS_IN_EDITOR || _fittedTo != fitting) {
        FitExtraCameraToArea();
        _fittedTo = fitting;
    }
}

/// The extra camera draws into the area's place on the screen.
void WeaponUIView::FitExtraCameraToArea()
{
    if (!_extraCamera) {
        return;
    }
    const Vector2 screen = Global<Screen>().Size();
    // Screen pixels to a unit of the area's canvas: screen width / SCREEN_WIDTH_REF on a canvas that fits the
    // reference width, but a canvas that fits the height of a wider screen has fewer.
    Canvas* canvas = _weaponRectTransform->Owner().GetComponentInParent<Canvas>();
    const float scale = canvas ? canvas->ScaleFactor() : screen.x / UIHelper::SCREEN_WIDTH_REF;
    const Vector3 world = _weaponRectTransform->GetTransform().Position();
    const Vector2 point = _camera ? Vector2(_camera->WorldToScreenPoint(world)) : Vector2(world);
    const Vector2 offsetMin = _weaponRectTransform->OffsetMin();
    const Rect& area = _weaponRectTransform->LocalRect();
    _extraCamera->viewportRect = {(point.x + scale * offsetMin.x) / screen.x,
                                  (point.y + scale * offsetMin.y) / screen.y, scale * area.width / screen.x,
                                  scale * area.height / screen.y};
}

} // namespace Halberd
