/*
 * Runs grenade explosions made of looks over time and particle systems. The abstract class holds
 * all the control: it works out the lifetime at initialisation, then resets, pauses and resumes
 * the parts. The concrete classes only describe their fields and list them through Looks() and
 * Systems(), so the shared methods need not know which parts exist. Entries in both lists can be
 * null, and each loop skips those.
 */
#include "game/ui/battle/effects/shots/GrenadeFxBehaviours.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "game/ui/battle/effects/OverTimeBehaviours.h"

#include <algorithm>

namespace Halberd {

// Takes the slowest part as the lifetime. A look of 1.2 seconds beside a system with a delay of
// 0.3 and a life of 2 gives 2.3. With no parts at all it is 0.
void AbstractGrenadeFxBehaviour::Initialize()
{
    float longest = 0;
    for (const AbstractOverTimeBehaviour* look : Looks()) {
        if (look) {
            longest = std::max(longest, look->TotalDuration());
        }
    }
    for (const Engine::ParticleSystem* system : Systems()) {
        if (system) {
            // Adds the upper ends of both ranges, to cover the latest start with the longest life.
            longest = std::max(longest, system->startDelay.max + system->startLifetime.max);
        }
    }
    lifetime = longest;
}

void AbstractGrenadeFxBehaviour::Reset()
{
    AbstractInGameFxBehaviour::Reset();
    for (AbstractOverTimeBehaviour* look : Looks()) {
        if (look) {
            look->Reset();
        }
    }
    for (Engine::ParticleSystem* system : Systems()) {
        if (system) {
            // SKIP plays the listed system alone, without its child systems.
            system->Play(Engine::ChildSystems::SKIP);
        }
    }
}

void AbstractGrenadeFxBehaviour::Pause()
{
    AbstractInGameFxBehaviour::Pause();
    for (AbstractOverTimeBehaviour* look : Looks()) {
        if (look) {
            look->Pause();
        }
    }
    for (Engine::ParticleSystem* system : Systems()) {
        if (system) {
            // INCLUDE carries the pause on to the child systems.
            system->Pause(Engine::ChildSystems::INCLUDE);
        }
    }
}

void AbstractGrenadeFxBehaviour::Resume()
{
    AbstractInGameFxBehaviour::Resume();
    for (AbstractOverTimeBehaviour* look : Looks()) {
        if (look) {
            look->Resume();
        }
    }
    for (Engine::ParticleSystem* system : Systems()) {
        if (system) {
            system->Play(Engine::ChildSystems::SKIP);
        }
    }
}

void GrenadeFxBehaviour::Describe(TypeBuilder<GrenadeFxBehaviour>& type)
{
    type.Field("sphereScale", &Self::_sphereScale).Required();
    type.Field("sphereSingleColor", &Self::_sphereSingleColor).Required();
    type.Field("blastScale", &Self::_blastScale).Required();
    type.Field("blastSingleColor", &Self::_blastSingleColor).Required();
    type.Field("fireSystem", &Self::_fireSystem).Required();
    type.Field("ringScale", &Self::_ringScale).Required();
    type.Field("ringSingleColor", &Self::_ringSingleColor).Required();
    type.Field("fragmentSystem", &Self::_fragmentSystem).Required();
    type.Field("smokeSystem", &Self::_smokeSystem).Required();
    type.Field("craterDoubleColor", &Self::_craterDoubleColor).Required();
}

// Built anew from the handles at each call. A new look must be added here as well as in Describe,
// or it would be left out of the lifetime, the reset and the pause.
std::vector<AbstractOverTimeBehaviour*> GrenadeFxBehaviour::Looks() const
{
    return {_sphereScale.Get(), _sphereSingleColor.Get(), _blastScale.Get(),       _blastSingleColor.Get(),
            _ringScale.Get(),   _ringSingleColor.Get(),   _craterDoubleColor.Get()};
}

std::vector<Engine::ParticleSystem*> GrenadeFxBehaviour::Systems() const
{
    return {_fireSystem.Get(), _fragmentSystem.Get(), _smokeSystem.Get()};
}

void StunGrenadeFxBehaviour::Describe(TypeBuilder<StunGrenadeFxBehaviour>& type)
{
    type.Field("flashScaleOverTimeBehaviour", &Self::_flashScaleOverTimeBehaviour).Required();
    type.Field("flashAlphaOverTimeBehaviour", &Self::_flashAlphaOverTimeBehaviour).Required();
    type.Field("blastScaleOverTimeBehaviour", &Self::_blastScaleOverTimeBehaviour).Required();
    type.Field("blastAlphaOverTimeBehaviour", &Self::_blastAlphaOverTimeBehaviour).Required();
    type.Field("craterAlphaOverTimeBehaviour", &Self::_craterAlphaOverTimeBehaviour).Required();
    type.Field("fragmentSystem", &Self::_fragmentSystem).Required();
    type.Field("smokeSystem", &Self::_smokeSystem).Required();
}

// Scale and alpha are separate looks for the flash and for the blast, so the longer of each pair
// is what counts towards the lifetime.
std::vector<AbstractOverTimeBehaviour*> StunGrenadeFxBehaviour::Looks() const
{
    return {_flashScaleOverTimeBehaviour.Get(), _flashAlphaOverTimeBehaviour.Get(), _blastScaleOverTimeBehaviour.Get(),
            _blastAlphaOverTimeBehaviour.Get(), _craterAlphaOverTimeBehaviour.Get()};
}

// Only fragments and smoke are particles here; the flash, the blast and the crater come from
// Looks().
std::vector<Engine::ParticleSystem*> StunGrenadeFxBehaviour::Systems() const
{
    return {_fragmentSystem.Get(), _smokeSystem.Get()};
}

} // namespace Halberd
