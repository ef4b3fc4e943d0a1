#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Animator;
}

namespace Halberd {

class AbstractMotionClip;
class IButtonAnimationReceiver;

/// How one decoration layer of a button plays: by its motion clips, or by a trigger of its animator.
struct ButtonAnimationStruct
{
    static void Describe(TypeBuilder<ButtonAnimationStruct>& type);

    bool _useMotionClip = true;
    std::vector<Handle<AbstractMotionClip>> _motionClip;
    Handle<Animator> _animator;
    std::string _animatorTrigger;
};

/// Plays a decoration in three layers, behind, between and in front of a standard button's graphics.
class ButtonAnimationBehavior final : public Component
{
    DECLARE_TYPE(ButtonAnimationBehavior, Component);

public:
    static void Describe(TypeBuilder<ButtonAnimationBehavior>& type);

    /// Moves each layer's object into the button's layer of the same depth.
    bool Prepare(const IButtonAnimationReceiver& button);

    /// True when at least one layer played.
    bool Play();
    /// Skips the clips to their end. True when at least one layer was done.
    bool Stop();

private:
    struct Layer
    {
        const ButtonAnimationStruct& animation;
        const char* missingClip;
        const char* missingAnimator;
    };

    std::array<Layer, 3> Layers() const;

    Handle<SceneObject> _backChild;
    ButtonAnimationStruct _backAnimation;
    Handle<SceneObject> _midChild;
    ButtonAnimationStruct _midAnimation;
    Handle<SceneObject> _frontChild;
    ButtonAnimationStruct _frontAnimation;
};

} // namespace Halberd
