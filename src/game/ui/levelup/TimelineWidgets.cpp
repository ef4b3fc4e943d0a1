/*
 * Implements two small parts of the level-up screens: a level number that changes colour through a
 * tween, and a feature tile with an icon and a text. Both only prepare their clips here, and
 * callers fetch these through the accessors and play them. The order of calls matters, because the
 * setup methods overwrite tween ends and positions left by earlier use.
 */
#include "game/ui/levelup/TimelineWidgets.h"

#include "base/types/MathCodecs.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "game/kit/motion/MotionGroup.h"
#include "game/kit/motion/tweens/ColorTweens.h"
#include "game/kit/motion/tweens/PositionTweens.h"
#include "game/kit/toolkit/text/CustomText.h"

namespace Halberd {

void TimelineLevelNumWidget::Describe(TypeBuilder<TimelineLevelNumWidget>& type)
{
    type.Field("text", &Self::_text).Required();
    type.Field("appearanceClip", &Self::_appearanceClip).Required();
    type.Field("changeStateClip", &Self::_changeStateClip).Required();
    type.Field("normalColor", &Self::_normalColor);
    type.Field("currentColor", &Self::_currentColor);
    type.Field("closedColor", &Self::_closedColor);
}

void TimelineLevelNumWidget::Setup(const std::string& text, PlayerLevelUpUnlockState state)
{
    _text->SetText(text);
    SetState(state);
}

// The normal state shows the current colour at once and leaves the tween alone. Any other state
// shows the closed colour and prepares the tween to lead from it to the current one.
void TimelineLevelNumWidget::SetState(PlayerLevelUpUnlockState state)
{
    if (state == PlayerLevelUpUnlockState::NORMAL) {
        _text->SetColor(_currentColor);
        return;
    }
    _text->SetColor(_closedColor);
    _changeStateClip->from = _closedColor;
    _changeStateClip->to = _currentColor;
}

// Has to come after SetState, which may write the same tween ends. The text's own colour is not
// set here.
void TimelineLevelNumWidget::SetAsPrevious()
{
    _changeStateClip->from = _currentColor;
    _changeStateClip->to = _normalColor;
    _changeStateClip->ResetClip(true);
}

AbstractMotionClip* TimelineLevelNumWidget::appearanceClip() const
{
    return _appearanceClip.Get();
}

ColorMotionTween& TimelineLevelNumWidget::changeStateClip() const
{
    return *_changeStateClip;
}

void UnlockFeatureWidget::Describe(TypeBuilder<UnlockFeatureWidget>& type)
{
    type.Field("icon", &Self::_icon).Required();
    type.Field("descriptionText", &Self::_descriptionText).Required();
    type.Field("transitionInMotionGroup", &Self::_transitionInMotionGroup).Required();
    type.Field("transitionOutMotionGroup", &Self::_transitionOutMotionGroup).Required();
    type.Field("transitionOutPosTweens", &Self::_transitionOutPosTweens);
}

void UnlockFeatureWidget::OnCreate()
{
    // Kept in the order icon, description, which the parts in Initialize have to match.
    _initialPositions = {_icon->Owner().transform.LocalPosition(), _descriptionText->Owner().transform.LocalPosition()};
}

void UnlockFeatureWidget::Initialize(Ref<Sprite> sprite, const std::string& text, int /*childIndex*/)
{
    _icon->SetSprite(std::move(sprite));
    _descriptionText->SetText(text);
    // The out tweens move parts away, so a reused tile is put back to its saved positions and full
    // scale.
    SceneObject* parts[] = {&_icon->Owner(), &_descriptionText->Owner()};
    for (size_t index = 0; index < std::size(parts); ++index) {
        parts[index]->transform.SetLocalPosition(_initialPositions[index]);
        parts[index]->transform.SetLocalScale(Math::ONE);
    }
}

MotionGroup& UnlockFeatureWidget::transitionInAnimation() const
{
    return *_transitionInMotionGroup;
}

MotionGroup& UnlockFeatureWidget::transitionOutAnimation() const
{
    return *_transitionOutMotionGroup;
}

// The start is taken at the time of this call, so the parts should have finished flying in. Both
// ends are world positions, which lets tiles with different parents meet at one point.
void UnlockFeatureWidget::SetupOutAnimations(Vector3 target)
{
    for (const Handle<PositionMotionTween2>& tween : _transitionOutPosTweens) {
        tween->movementType = MovingType::GLOBAL_POSITION;
        tween->from = tween->Owner().transform.Position();
        tween->to = target;
    }
}

} // namespace Halberd
