#pragma once

#include "ai/runtime/perception/AbstractSensorModule.h"
#include "ai/runtime/perception/Audition.h"

namespace Quillon {

class AnimationModule;
class Footsteps;

/// Keeps the agents that its owner hears, makes the owner audible to them, and plays the owner's sounds.
class AuditionModule : public AbstractSensorModule
{
    DECLARE_TYPE(AuditionModule, AbstractSensorModule);

public:
    const Ref<Audition> audition;

    /// The latest answer, nearest first. The owner hears itself too.
    std::vector<AgentId> nearAgentsId;
    std::vector<float> nearAgentsDistance;
    Signal<AuditionModule&> changed;

    explicit AuditionModule(Ref<Audition> settings) : audition(std::move(settings)) {}

    void ComputeAudition() { Ask(&AiThreadDecorator::ComputeAudition); }

    /// Null for an unknown name, which Play ignores.
    const CustomSFX* GetSFXFromName(std::string_view name) const { return _customNameToSFX.Find(name); }
    void Play(const CustomSFX* sound);
    void Stop();

    /// The audio sources that exist.
    std::vector<Handle<AudioSource>> Sources() const;

    void Initialize(Environment& environment) override;
    void Update(Environment& environment) override { ComputeAudition(); }
    void Pause() override;
    void Resume() override;

protected:
    void OwnerModuleAddedHandler(Agent& agent, AbstractModule& module) override;
    void Disconnect() override;

private:
    void GenerateSources();
    void FollowNewModules();
    void FollowAnimations(AnimationModule& animation);
    void LeaveAnimations();
    void AnimationStartHandler(AnimationModule& animation, int hash, const std::string& name);
    void AnimationEndedHandler(AnimationModule& animation, int hash, const std::string& name);
    void SynchronizedAudio(uint32_t feedbackId);
    void EnvironmentPausedHandler(Environment& environment);
    void EnvironmentResumedHandler(Environment& environment);
    void SetSourcesEnabled(bool isEnabled);

    OrderedMap<std::string, CustomSFX> _customNameToSFX;
    OrderedMap<int, AnimationSFX> _hashToAnimationSFX;
    Handle<AnimationModule> _animationModule;
    Ref<Footsteps> _footsteps;
    /// The sources that were playing when the world was paused.
    std::vector<Handle<AudioSource>> _haltedSources;
};

} // namespace Quillon
