/*
 * Runs a decoration made of a back, a middle and a front layer. Prepare hangs the layer objects
 * under the matching parents of a button, while Play and Stop walk the list that Layers builds.
 * Each layer is handled on its own: one that lacks its clips or animator is logged, and the rest
 * still run.
 */
#include "game/kit/toolkit/buttons/standard/ButtonAnimationBehavior.h"

#include "engine/animation/animator/Animator.h"
#include "engine/logging/LiveLogger.h"
#include "game/kit/motion/AbstractMotionClip.h"
#include "game/kit/toolkit/buttons/standard/IButtonAnimationReceiver.h"

namespace Halberd {
namespace {

// A list that holds only empty handles counts as having no clip, so its layer is logged as
// missing. One filled entry is enough, which is why the loops in Play and Stop still test each
// handle.
bool HasClip(const ButtonAnimationStruct& animation)
{
    return std::ranges::any_of(animation._motionClip, [](const auto& clip) { return bool(clip); });
}

void Reparent(const Handle<SceneObject>& child, const Handle<SceneObject>& layer)
{
    if (child) {
        child->SetParent(layer.Get(), Keep::LOCAL_PLACE);
    }
}

} // namespace

void ButtonAnimationStruct::Describe(TypeBuilder<ButtonAnimationStruct>& type)
{
    type.Field("useMotionClip", &ButtonAnimationStruct::_useMotionClip);
    type.Field("motionClip", &ButtonAnimationStruct::_motionClip);
    type.Field("animator", &ButtonAnimationStruct::_animator);
    type.Field("animatorTrigger", &ButtonAnimationStruct::_animatorTrigger);
}

void ButtonAnimationBehavior::Describe(TypeBuilder<ButtonAnimationBehavior>& type)
{
    type.Field("backChild", &Self::_backChild);
    type.Field("backAnimation", &Self::_backAnimation);
    type.Field("midChild", &Self::_midChild);
    type.Field("midAnimation", &Self::_midAnimation);
    type.Field("frontChild", &Self::_frontChild);
    type.Field("frontAnimation", &Self::_frontAnimation);
    type.Method("Play", &Self::Play);
    type.Method("Stop", &Self::Stop);
}

// The entries refer to this object's own animation members, so the list must not outlive the
// object. Its order, back to front, is the order in which layers are played and stopped.
std::array<ButtonAnimationBehavior::Layer, 3> ButtonAnimationBehavior::Layers() const
{
    return {{
        {_backAnimation, "No back motion clip set.", "No back animator set."},
        {_midAnimation, "No mid motion clip set.", "No mid animator set."},
        {_frontAnimation, "No front motion clip set.", "No front animator set."},
    }};
}

bool ButtonAnimationBehavior::Prepare(const IButtonAnimationReceiver& button)
{
    // A layer object that is not set is skipped. The others keep their local place, so their
    // offsets now count from the button's layer.
    Reparent(_backChild, button.Back());
    Reparent(_midChild, button.Mid());
    Reparent(_frontChild, button.Front());
    return false;
}

bool ButtonAnimationBehavior::Play()
{
    bool hasPlayed = false;
    for (const Layer& layer : Layers()) {
        const ButtonAnimationStruct& animation = layer.animation;
        // The flag alone picks the branch, with no fallback: a layer set to use clips but holding
        // none logs the missing clip even if its animator is set.
        if (animation._useMotionClip && HasClip(animation)) {
            for (const Handle<AbstractMotionClip>& clip : animation._motionClip) {
                if (clip) {
                    clip->PlayForward();
                }
            }
            hasPlayed = true;
        } else if (!animation._useMotionClip && animation._animator) {
            animation._animator->SetTrigger(animation._animatorTrigger);
            hasPlayed = true;
        } else {
            LiveLogger::Log(animation._useMotionClip ? layer.missingClip : layer.missingAnimator);
        }
    }
    return hasPlayed;
}

bool ButtonAnimationBehavior::Stop()
{
    bool hasStopped = false;
    for (const Layer& layer : Layers()) {
        // Applies the same tests as Play, so with unchanged settings a layer that counted as
        // played also counts as stopped.
        const ButtonAnimationStruct& animation = layer.animation;
        if (animation._useMotionClip && HasClip(animation)) {
            for (const Handle<AbstractMotionClip>& clip : animation._motionClip) {
                if (clip) {
                    clip->Skip();
                }
            }
            hasStopped = true;
        } else if (!animation._useMotionClip && animation._animator) {
            // An animator has nothing to stop: its layer only counts as done.
            hasStopped = true;
        } else {
            LiveLogger::Log(animation._useMotionClip ? layer.missingClip : layer.missingAnimator);
        }
    }
    return hasStopped;
}

} // namespace Halberd
