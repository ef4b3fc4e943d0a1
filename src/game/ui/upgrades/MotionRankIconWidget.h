#pragma once

#include "base/math/Color.h"
#include "base/tasks/Task.h"
#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class Image;
class Sprite;
} // namespace Engine

namespace Halberd {

/// One rank star of the upgrade ceremony. For a rank above five it turns into an enhanced star in a puff of smoke.
class MotionRankIconWidget final : public Component
{
    DECLARE_TYPE(MotionRankIconWidget, Component);

public:
    static constexpr char COLOR_SWAP_STATE[] = "RankIcon_ColorSwap";
    /// Seconds into the colour swap at which the enhanced star takes the plain one's place.
    static constexpr float SWAP_SECONDS = 0.16f;

    static void Describe(TypeBuilder<MotionRankIconWidget>& type);

    void SetStarUnlocked(bool isUnlocked);
    Task<> StartColorSwapMotion();
    Task<> StopColorSwapMotion();

    bool IsEnhanced() const;

private:
    Handle<Image> _icon;
    Handle<SceneObject> _enhancedStar;
    Handle<SceneObject> _smoke;
    Handle<Animator> _animator;
    Ref<Sprite> _unlockedSprite;
    Ref<Sprite> _lockedSprite;
    Color _unlockedColor = Color::WHITE;
    Color _lockedColor = Color::GRAY;
};

} // namespace Halberd
