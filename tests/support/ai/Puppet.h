#pragma once

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/animation/AnimationModule.h"
#include "engine/animation/animator/Animator.h"

namespace Quillon::Puppet {

/// Entered on the trigger "Wave", and left after one second.
inline constexpr const char* WAVE = "Base Layer.Wave";

/// Gives the agent an animation module over that many watched animators. Each has the parameters Wave, Standing,
/// Crouching, Speed, Pace and Angle, and the poses "Stand", which is the default, and "Crouch".
Ref<AnimationModule> Animate(Agent& agent, int animatorCount = 1);

/// "Idle" and "Wave", which the graph plays, or "Salute" and "Bow", which it does not.
Ref<AnimationClip> Clip(std::string_view name);

/// The name of the clip that the animator plays in place of one of the graph's.
std::string PlayedAs(const Animator& animator, std::string_view name);

} // namespace Quillon::Puppet
