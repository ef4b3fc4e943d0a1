/*
 * Switches a rank star between a plain icon and an enhanced object, of which one is shown at a
 * time. SetStarUnlocked puts the plain form back, StartColorSwapMotion changes it partway through
 * an animator state, and StopColorSwapMotion goes straight to the end result.
 */
#include "game/ui/upgrades/MotionRankIconWidget.h"

#include "base/tasks/Waits.h"
#include "engine/animation/animator/Animator.h"
#include "engine/loop/Time.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"

namespace Halberd {

void MotionRankIconWidget::Describe(TypeBuilder<MotionRankIconWidget>& type)
{
    // The two forms are required; the smoke, the animator and the sprites may be left out, and are
    // tested before use.
    type.Field("icon", &Self::_icon).Required();
    type.Field("enhancedStar", &Self::_enhancedStar).Required();
    type.Field("smoke", &Self::_smoke);
    type.Field("animator", &Self::_animator);
    type.Field("unlockedSprite", &Self::_unlockedSprite);
    type.Field("lockedSprite", &Self::_lockedSprite);
    type.Field("unlockedColor", &Self::_unlockedColor);
    type.Field("lockedColor", &Self::_lockedColor);
}

void MotionRankIconWidget::SetStarUnlocked(bool isUnlocked)
{
    const Ref<Sprite>& sprite = isUnlocked ? _unlockedSprite : _lockedSprite;
    if (sprite) {
        _icon->SetSprite(sprite);
    }
    _icon->SetColor(isUnlocked ? _unlockedColor : _lockedColor);
    _icon->SetEnabled(true);
    _icon->Owner().SetActive(true);
    _enhancedStar->SetActive(false);
}

Task<> MotionRankIconWidget::StartColorSwapMotion()
{
    if (_animator) {
        _animator->SetEnabled(true);
        _animator->Play(COLOR_SWAP_STATE, 0, 0.0f);
    }
    co_await WaitSeconds(SWAP_SECONDS);
    _icon->Owner().SetActive(false);
    _enhancedStar->SetActive(true);
    if (_smoke) {
        _smoke->SetActive(true);
    }
}

Task<> MotionRankIconWidget::StopColorSwapMotion()
{
    if (_animator) {
        // Start time 1 jumps to the state's end. The animator is switched off only a frame later,
        // so that it can still apply that pose.
        _animator->Play(COLOR_SWAP_STATE, 0, 1.0f);
    }
    _icon->Owner().SetActive(false);
    _enhancedStar->SetActive(true);
    if (_smoke) {
        _smoke->SetActive(false);
    }
    co_await NextFrame();
    if (_animator) {
        _animator->SetEnabled(false);
    }
}

bool MotionRankIconWidget::IsEnhanced() const
{
    return _enhancedStar->IsActiveSelf();
}

} // namespace Halberd
