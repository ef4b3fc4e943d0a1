/*
 * Sets up animated agents from the fixture content "puppet" and looks up its clips. Animate and
 * Clip both ask for the MountedContent global before they load anything, so a test may call either
 * first.
 */
#include "support/ai/Puppet.h"

#include "engine/animation/animator/AnimatorOverrideController.h"
#include "engine/animation/clips/AnimationClip.h"
#include "engine/assets/Resources.h"
#include "support/engine/TestContent.h"

namespace Quillon::Puppet {

namespace {

// Mounts in its constructor, so that creating the global is what makes the content available, and
// later requests for it mount nothing again.
struct MountedContent
{
    MountedContent() { Testing::MountTestContent("puppet"); }
};

} // namespace

Ref<AnimationModule> Animate(Agent& agent, int animatorCount)
{
    Global<MountedContent>();
    const auto collection = New<AnimationCollection>();
    for (int id = 0; id < animatorCount; ++id) {
        auto& animator = SceneObject::Create("Rig", agent.actor->sceneObject.Get()).AddComponent<Animator>();
        animator.SetController(Resources::Require<AnimatorController>("Puppet"));
        collection->animatorWrappers.push_back({.listenChangedStates = true,
                                                .animator = &animator,
                                                .poses = {{"Stand", true, "Standing"}, {"Crouch", false, "Crouching"}},
                                                .bindSpeed = true,
                                                .bindPace = true});
    }
    agent.AddModule(New<AnimationModule>(collection));
    return agent.GetModule<AnimationModule>();
}

Ref<AnimationClip> Clip(std::string_view name)
{
    Global<MountedContent>();
    return Resources::Require<AnimationClip>("PuppetClips#" + std::string(name));
}

// Looks the name up through a temporary override controller around the animator's controller, and
// leaves the animator's own in place.
std::string PlayedAs(const Animator& animator, std::string_view name)
{
    return AnimatorOverrideController(animator.Controller()).GetClip(name)->name;
}

} // namespace Quillon::Puppet
