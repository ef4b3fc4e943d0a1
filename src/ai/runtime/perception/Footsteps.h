#pragma once

#include "ai/runtime/perception/Audition.h"
#include "base/containers/OrderedMap.h"

namespace Quillon {

class LayerEffect;
class LocomotionModule;
struct Pace;

/// Loops the sound that fits an agent's pace and the ground under it, for as long as it lives.
class Footsteps final : public Object
{
public:
    Footsteps(Ref<Audition> audition, LocomotionModule& locomotion);

    /// Takes the source back from a sound that has interrupted the steps of a moving agent.
    void Restart();

private:
    int KeyOf(int paceId, int groundId) const;
    bool IsMoving() const;
    void PaceIdChanged(LocomotionModule& locomotion, const Pace& pace);
    void LayerEffectChanged(LocomotionModule& locomotion, const Ref<LayerEffect>& effect);
    void MinLocomotionSpeedHandler(LocomotionModule& locomotion);
    void ChooseSound();
    void Silence();
    AudioSource& Source() const { return _audition->SourceNamed(_audition->locomotionSFXSource); }

    Ref<Audition> _audition;
    Handle<LocomotionModule> _locomotion;

    /// The effects that have footsteps, numbered as they first appear.
    OrderedMap<std::string, int> _layerNameToAudioId;
    OrderedMap<int, LocomotionSFX> _paceLayerTupleToAudioClip;
    int _currentPaceId = 0;
    int _currentInternalFXAudioId = 0;
    bool _wasMoving = false;
};

} // namespace Quillon
