/*
 * Plays an agent's custom, animation and footstep sounds and keeps the list of agents it hears.
 * Initialize connects to the world, makes the sources and then follows the locomotion and
 * animation modules, whichever are present; later arrivals are picked up by the module-added
 * handler. Sounds reach their source by name through the Audition settings. Pausing the module
 * disables its sources, whereas pausing the world halts those that are playing and restarts them
 * afterwards. Disconnect undoes the bindings in turn.
 */
#include "ai/runtime/perception/AuditionModule.h"

#include "ai/runtime/animation/AnimationModule.h"
#include "ai/runtime/locomotion/LocomotionModule.h"
#include "ai/runtime/perception/Footsteps.h"
#include "ai/runtime/world/Environment.h"
#include "base/containers/Lists.h"
#include "base/math/Random.h"
#include "base/object/Global.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"

namespace Quillon {

namespace {

/// For a CustomSFX or an AnimationSFX.
template <class Sound>
void PlaySound(const Audition& audition, const Sound& sound, bool loop)
{
    // The lookup throws before anything is changed. A source holds one clip, volume and loop flag,
    // so each sound overwrites what the previous one left there.
    AudioSource& source = audition.SourceNamed(sound.auditionSourceName);
    source.clip = sound.clip;
    source.volume = sound.volume;
    source.loop = loop;
    source.PlayDelayed(sound.offset);
}

} // namespace

void AuditionModule::Play(const CustomSFX* sound)
{
    // Null is accepted and plays nothing.
    if (sound) {
        PlaySound(*audition, *sound, /*loop=*/false);
    }
}

void AuditionModule::Stop()
{
    for (const Handle<AudioSource>& source : Sources()) {
        source->Stop();
    }
}

std::vector<Handle<AudioSource>> AuditionModule::Sources() const
{
    std::vector<Handle<AudioSource>> sources;
    for (const AuditionSource& entry : audition->auditionSource) {
        // Entries without a source are skipped, so callers can use each handle without a test.
        if (entry.source) {
            sources.push_back(entry.source);
        }
    }
    return sources;
}

void AuditionModule::Initialize(Environment& environment)
{
    // Comes first because it stores the environment that ListenFor relies on.
    Connect(environment, audition->auditionUpdateType);
    environment.paused.Bind({this, &AuditionModule::EnvironmentPausedHandler});
    environment.resumed.Bind({this, &AuditionModule::EnvironmentResumedHandler});

    environment.proxy->SyncAgentAudio(*owner);
    environment.proxy->RegisterAudition(*owner, *audition);
    environment.proxy->TryUpdateAgent(*owner);
    ListenFor(MessageType::COMPUTE_AUDIO, {this, &AuditionModule::SynchronizedAudio});

    // The sources have to exist before the start sound below looks one up by name.
    GenerateSources();
    FollowNewModules();

    const std::vector<CustomSFX>& sounds = audition->customSFX;
    for (const CustomSFX& sound : sounds) {
        // Entered in list order, so that of two sounds with the same `clipId` the later one stays.
        _customNameToSFX.Set(sound.clipId, sound);
    }
    if (audition->playAtStart && !sounds.empty()) {
        // Draws from the list and not from the map, so sounds that share a `clipId` can each be
        // drawn.
        Play(&At(sounds, Global<Random>().Range(0, Count(sounds))));
    }
}

void AuditionModule::Pause()
{
    AbstractSensorModule::Pause();
    SetSourcesEnabled(false);
}

void AuditionModule::Resume()
{
    AbstractSensorModule::Resume();
    SetSourcesEnabled(true);
}

void AuditionModule::OwnerModuleAddedHandler(Agent& agent, AbstractModule& module)
{
    AbstractSensorModule::OwnerModuleAddedHandler(agent, module);
    FollowNewModules();
}

void AuditionModule::Disconnect()
{
    // Has to precede the base class's Disconnect, which empties `_env`. On a second run the handle
    // is empty and this part is skipped.
    if (_env && owner) {
        _env->proxy->UnsyncAgentAudio(*owner);
        _env->paused.Unbind({this, &AuditionModule::EnvironmentPausedHandler});
        _env->resumed.Unbind({this, &AuditionModule::EnvironmentResumedHandler});
    }
    AbstractSensorModule::Disconnect();
    changed.Dispose();
    nearAgentsId.clear();
    nearAgentsDistance.clear();
    _customNameToSFX.Clear();
    LeaveAnimations();
    _footsteps.Reset();
    _haltedSources.clear();
}

void AuditionModule::GenerateSources()
{
    for (AuditionSource& entry : audition->auditionSource) {
        // The new object becomes a child of the actor's scene object, so an agent without a body
        // gets none.
        if (!entry.autoGenerate || !owner->HasBody()) {
            continue;
        }
        auto& source = SceneObject::Create(entry.name, owner->actor->sceneObject.Get()).AddComponent<AudioSource>();
        source.bus = entry.mixerGroup;
        source.loop = entry.loop;
        source.spatialBlend = entry.spacialBlend;
        source.maxDistance = audition->emissionRange;
        // Stored in the settings themselves, which is where SourceNamed and Sources look.
        entry.source = &source;
    }
}

void AuditionModule::FollowNewModules()
{
    const Ref<LocomotionModule> locomotion = owner->GetModule<LocomotionModule>();
    // Runs again for every added module, so footsteps that exist are kept. They are made only if
    // pace or ground is listened for.
    if (locomotion && !_footsteps && (audition->listenPace || audition->listenLogicLayers)) {
        _footsteps = New<Footsteps>(audition, *locomotion);
    }
    const Ref<AnimationModule> animation = owner->GetModule<AnimationModule>();
    // Binding the same animation module again would add its listeners a second time.
    if (animation && _animationModule != animation) {
        FollowAnimations(*animation);
    }
}

void AuditionModule::FollowAnimations(AnimationModule& animation)
{
    _animationModule = &animation;
    for (const AnimationSFX& sound : audition->animationSFX) {
        // Keyed by the hash of the state's name, since the start handler looks its sound up by
        // hash.
        _hashToAnimationSFX.Set(AnimationHash(sound.animationName), sound);
        animation.BindAnimationChanged(sound.animationName, {this, &AuditionModule::AnimationStartHandler});
        animation.BindAnimationStateEnded(sound.animationName, {this, &AuditionModule::AnimationEndedHandler});
    }
}

void AuditionModule::LeaveAnimations()
{
    // Built from the same object and method as the listener that was bound, so that it can be
    // recognised.
    const AnimationModule::StateListener onStart{this, &AuditionModule::AnimationStartHandler};
    for (const auto& [hash, sound] : _hashToAnimationSFX) {
        // An animation module that was reset first has dropped its listeners.
        if (_animationModule && _animationModule->HasAnimationChanged(sound.animationName, onStart)) {
            // Both listeners were bound together, so the one test above covers both.
            _animationModule->UnbindAnimationChanged(sound.animationName, onStart);
            _animationModule->UnbindAnimationStateEnded(sound.animationName,
                                                        {this, &AuditionModule::AnimationEndedHandler});
        }
    }
    // Cleared only after the loop, which needs the state names for unbinding.
    _hashToAnimationSFX.Clear();
    _animationModule.Reset();
}

void AuditionModule::AnimationStartHandler(AnimationModule& animation, int hash, const std::string& name)
{
    if (const AnimationSFX* sound = _hashToAnimationSFX.Find(hash)) {
        PlaySound(*audition, *sound, sound->loop);
    }
}

void AuditionModule::AnimationEndedHandler(AnimationModule& animation, int hash, const std::string& name)
{
    // The ended state's own sound is not stopped here; only the footsteps start over.
    if (_footsteps) {
        _footsteps->Restart();
    }
}

void AuditionModule::SynchronizedAudio(uint32_t feedbackId)
{
    // The lists are refilled before `changed` is raised, so its listeners read the new agents and
    // distances.
    _env->proxy->NearAudioAgentsList(owner->id, nearAgentsId, nearAgentsDistance);
    changed.Execute(*this);
}

void AuditionModule::EnvironmentPausedHandler(Environment& environment)
{
    for (const Handle<AudioSource>& source : Sources()) {
        // Only sources that are playing are noted, so those already silent do not start when the
        // world resumes.
        if (source->IsPlaying()) {
            source->Pause();
            _haltedSources.push_back(source);
        }
    }
}

void AuditionModule::EnvironmentResumedHandler(Environment& environment)
{
    // Taking the list out leaves it empty for the next pause. By now a source may be gone or may
    // have been started anew, so only those still paused are continued.
    for (const Handle<AudioSource>& source : std::exchange(_haltedSources, {})) {
        if (source && source->IsPaused()) {
            source->Play();
        }
    }
}

void AuditionModule::SetSourcesEnabled(bool isEnabled)
{
    for (const Handle<AudioSource>& source : Sources()) {
        source->SetEnabled(isEnabled);
    }
}

} // namespace Quillon
