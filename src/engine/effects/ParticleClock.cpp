#include "engine/effects/ParticleClock.h"

#include "base/Error.h"
#include "base/object/Global.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"

namespace Engine {

ParticleClock::ParticleClock()
{
    FrameLoop& loop = Global<FrameLoop>();
    _firstFrame = loop.FrameToRun(FramePhase::EFFECTS);
    loop.Add(FramePhase::EFFECTS, {this, &ParticleClock::Tick});
}

std::span<const float> ParticleClock::DeltasFrom(int frame) const
{
    if (frame < _firstFrame) {
        throw InvalidOperationError("The particles' clock no longer holds frame " + std::to_string(frame));
    }
    const int skipped = std::min(frame - _firstFrame, static_cast<int>(_deltas.size()));
    return std::span(_deltas).subspan(static_cast<size_t>(skipped));
}

void ParticleClock::Watch(ParticleSystem& system)
{
    _watched.emplace_back(&system);
}

void ParticleClock::Tick()
{
    const int frame = LastFrame() + 1;
    const float delta = Time::Delta();
    _deltas.push_back(delta);

    // A system may stop waiting, or be destroyed, while it takes its frame.
    int oldestOwed = frame + 1;
    for (size_t index = 0; index < _watched.size();) {
        ParticleSystem* system = _watched[index].Get();
        if (system && system->AgeUnseen(frame, delta)) {
            oldestOwed = std::min(oldestOwed, system->_unseen->fromFrame);
            ++index;
            continue;
        }
        if (system) {
            system->_isWatched = false;
        }
        _watched.erase(_watched.begin() + static_cast<std::ptrdiff_t>(index));
    }

    // Only the frames that a waiting system still owes are kept.
    const int unowed = std::clamp(oldestOwed - _firstFrame, 0, static_cast<int>(_deltas.size()));
    _deltas.erase(_deltas.begin(), _deltas.begin() + unowed);
    _firstFrame += unowed;
}

} // namespace Engine
