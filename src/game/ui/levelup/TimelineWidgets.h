#pragma once

#include "base/math/Color.h"
#include "game/data/unlockables/PlayerLevelUpUnlockConfig.h"
#include "game/kit/toolkit/pools/TilePoolWidget.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Halberd {

class AbstractMotionClip;
class ColorMotionTween;
class CustomText;
class MotionGroup;
class PositionMotionTween2;

/// The level under an item of the timeline: dim while locked, and lit by its tween as the player reaches it.
class TimelineLevelNumWidget final : public Component
{
    DECLARE_TYPE(TimelineLevelNumWidget, Component);

public:
    static void Describe(TypeBuilder<TimelineLevelNumWidget>& type);

    void Setup(const std::string& text, PlayerLevelUpUnlockState state);
    void SetState(PlayerLevelUpUnlockState state);
    void SetAsPrevious();

    AbstractMotionClip* appearanceClip() const;
    ColorMotionTween& changeStateClip() const;

private:
    Handle<CustomText> _text;
    Handle<AbstractMotionClip> _appearanceClip;
    Handle<ColorMotionTween> _changeStateClip;
    Color _normalColor = Color::WHITE;
    Color _currentColor = Color::WHITE;
    Color _closedColor = Color::WHITE;
};

struct UnlockFeatureConfig
{
    Ref<Sprite> sprite;
    std::string text;
};

/// One feature that a big unlock brings, on the detail view: an icon and a line that fly in, and out to the middle.
class UnlockFeatureWidget final : public Component
{
    DECLARE_TYPE(UnlockFeatureWidget, Component);

public:
    static void Describe(TypeBuilder<UnlockFeatureWidget>& type);

    void Initialize(Ref<Sprite> sprite, const std::string& text, int childIndex);
    /// Aims every out tween from where its object is now to this world position.
    void SetupOutAnimations(Vector3 target);

    MotionGroup& transitionInAnimation() const;
    MotionGroup& transitionOutAnimation() const;

private:
    void OnCreate() override;

    Handle<Image> _icon;
    Handle<CustomText> _descriptionText;
    Handle<MotionGroup> _transitionInMotionGroup;
    Handle<MotionGroup> _transitionOutMotionGroup;
    std::vector<Handle<PositionMotionTween2>> _transitionOutPosTweens;
    std::array<Vector3, 2> _initialPositions{};
};

class UnlockFeatureTilePoolWidget final : public TilePoolWidget<UnlockFeatureWidget>
{
    DECLARE_TYPE(UnlockFeatureTilePoolWidget, TilePoolWidget);
};

} // namespace Halberd
