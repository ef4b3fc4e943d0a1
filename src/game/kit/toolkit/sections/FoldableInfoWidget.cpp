#include "game/kit/toolkit/sections/FoldableInfoWidget.h"

#include "game/data/ui/ButtonStateEnum.h"
#include "game/kit/motion/tweens/ShapeTweens.h"
#include "game/kit/toolkit/buttons/HB_BaseButton.h"

namespace Halberd {

namespace {

constexpr Vector3 INDICATOR_ROTATION_UP{0, 0, -90};
constexpr Vector3 INDICATOR_ROTATION_DOWN{0, 0, 90};

} // namespace

void FoldableInfoWidget::Describe(TypeBuilder<FoldableInfoWidget>& type)
{
    type.Field("unfoldSceneObjects", &Self::_unfoldSceneObjects);
    type.Field("foldSceneObjects", &Self::_foldSceneObjects);
    type.Field("indicatorMotionTween", &Self::_indicatorMotionTween).Required();
    type.Field("button", &Self::_button).Required();
}

void FoldableInfoWidget::Init()
{
    _button->InitButton();
    _button->SetState(ButtonStateEnum::NORMAL, {.callback = {this, &Self::OnClick}});
    _button->ChangeState(ButtonStateEnum::NORMAL);
}

void FoldableInfoWidget::SetOpen(bool isOpen)
{
    for (const Handle<SceneObject>& object : _unfoldSceneObjects) {
        object->SetActive(isOpen);
    }
    for (const Handle<SceneObject>& object : _foldSceneObjects) {
        object->SetActive(!isOpen);
    }
    _indicatorMotionTween->from = isOpen ? INDICATOR_ROTATION_DOWN : INDICATOR_ROTATION_UP;
    _indicatorMotionTween->to = isOpen ? INDICATOR_ROTATION_UP : INDICATOR_ROTATION_DOWN;
    _indicatorMotionTween->PlayForward();
    _isOpen = isOpen;
}

} // namespace Halberd
