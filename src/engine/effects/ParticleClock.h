#pragma once

#include "base/object/Handle.h"
#include "base/object/Object.h"

#include <span>
#include <vector>

namespace Engine {

class ParticleSystem;

/// Keeps the game time of each frame for the particle systems whose particles only age while nobody looks, so that
/// those can stay out of the frame and still take every frame's step, as it was, when they are next read.
class ParticleClock final : public Object
{
public:
    ParticleClock();

    /// The last frame whose time it holds.
    int LastFrame() const { return _firstFrame + static_cast<int>(_deltas.size()) - 1; }
    /// The game time of each frame from `frame` to the last, in seconds.
    std::span<const float> DeltasFrom(int frame) const;

    /// Gives the system each frame's time from now on, until it no longer waits.
    void Watch(ParticleSystem& system);

private:
    void Tick();

    std::vector<float> _deltas;
    int _firstFrame = 0;
    std::vector<Handle<ParticleSystem>> _watched;
};

} // namespace Engine
