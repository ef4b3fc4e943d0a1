/*
 * Picks a looping clip from a table keyed by pace, ground or both, and plays it on the source that
 * the audition settings name. The constructor numbers the grounds, fills the table and binds the
 * locomotion signals that the settings ask for. The pace and ground handlers each store their half
 * of the key and leave the choice to ChooseSound, while the speed handler only starts and stops
 * the source.
 */
#include "ai/runtime/perception/Footsteps.h"

#include "ai/navigation/ground/LogicLayer.h"
#include "ai/runtime/agents/Engine.h"
#include "ai/runtime/locomotion/LocomotionModule.h"
#include "engine/audio/AudioSource.h"

namespace Quillon {

namespace {

constexpr int GROUNDS_PER_PACE = 10000;

} // namespace

Footsteps::Footsteps(Ref<Audition> audition, LocomotionModule& locomotion)
    : _audition(std::move(audition)), _locomotion(&locomotion)
{
    for (const LocomotionSFX& sound : _audition->locomotionSFX) {
        // The size is read before the insertion, so the first layer gets 0 and the second 1. A
        // layer listed again keeps its number.
        _layerNameToAudioId.TryAdd(sound.logicLayer, _layerNameToAudioId.Size());
        _paceLayerTupleToAudioClip.Set(KeyOf(sound.paceId, _layerNameToAudioId.At(sound.logicLayer)), sound);
    }

    if (_audition->listenPace) {
        locomotion.paceChanged.Bind({this, &Footsteps::PaceIdChanged});
        if (locomotion.CurrentPace()) {
            PaceIdChanged(locomotion, *locomotion.CurrentPace());
        }
    }
    if (_audition->listenLogicLayers) {
        locomotion.BindLogicLayer(_audition->logicLayerChannel, {this, &Footsteps::LayerEffectChanged});
        if (const Ref<LayerEffect> effect = locomotion.GetCurrentLayerEffect(_audition->logicLayerChannel)) {
            LayerEffectChanged(locomotion, effect);
        }
    }
    // The ground alone does not tell whether the agent moves, so here its speed starts and stops
    // the loop.
    if (_audition->listenLogicLayers && !_audition->listenPace) {
        locomotion.Bind(_audition->minLocomotionSpeed, {this, &Footsteps::MinLocomotionSpeedHandler});

        // The lowest threshold is silent while the speed rises past it.
        locomotion.moved.Bind({this, &Footsteps::MinLocomotionSpeedHandler});
    }
}

void Footsteps::Restart()
{
    // IsMoving reads through the locomotion handle, so the handle has to be tested first.
    if (_locomotion && _locomotion->CurrentPace() && IsMoving()) {
        PaceIdChanged(*_locomotion, *_locomotion->CurrentPace());
    }
}

int Footsteps::KeyOf(int paceId, int groundId) const
{
    if (!_audition->listenPace) {
        return groundId;
    }
    // Pace 2 on ground 3 gives 20003. Ground numbers must stay below 10000, or two pairs could
    // share a key.
    return _audition->listenLogicLayers ? paceId * GROUNDS_PER_PACE + groundId : paceId;
}

bool Footsteps::IsMoving() const
{
    return _locomotion->engine->speed > _audition->minLocomotionSpeed;
}

void Footsteps::PaceIdChanged(LocomotionModule& locomotion, const Pace& pace)
{
    _currentPaceId = static_cast<int>(pace.paceId);
    // ChooseSound leaves a clip that is already set running, so this rewind is what starts it over
    // at a new pace.
    Source().SetClipTime(0.0f);
    ChooseSound();
}

void Footsteps::LayerEffectChanged(LocomotionModule& locomotion, const Ref<LayerEffect>& effect)
{
    const int* groundId = effect ? _layerNameToAudioId.Find(effect->effectName) : nullptr;
    if (!groundId) {
        Silence();
        return;
    }
    _currentInternalFXAudioId = *groundId;
    ChooseSound();
}

void Footsteps::MinLocomotionSpeedHandler(LocomotionModule& locomotion)
{
    // Only the step from still to moving may start the source; a speed exactly at the minimum
    // counts as still.
    const bool wasMoving = std::exchange(_wasMoving, IsMoving());
    if (!IsMoving()) {
        Source().Stop();
    } else if (!wasMoving && !Source().IsPlaying()) {
        Source().Play();
    }
}

void Footsteps::ChooseSound()
{
    const LocomotionSFX* sound = _paceLayerTupleToAudioClip.Find(KeyOf(_currentPaceId, _currentInternalFXAudioId));
    if (!sound || !sound->clip) {
        Silence();
        return;
    }
    AudioSource& source = Source();
    if (source.clip != sound->clip) {
        source.clip = sound->clip;
        source.volume = sound->volume;
        source.loop = true;
        source.Play();
    }
}

/// Without its clip the source stays silent when the speed rises, and starts again when the same sound is chosen.
void Footsteps::Silence()
{
    Source().Stop();
    Source().clip.Reset();
}

} // namespace Quillon
