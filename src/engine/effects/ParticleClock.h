#pragma once

#include "base/object/Handle.h"
#include "base/object/Object.h"

#include <span>
#include <vector>

namespace Engine {

class ParticleSystem;

/// When a waiting system is next to be looked at: at this frame, or once the clock's seconds reach these, whichever
/// comes first.
struct ParticleWake
{
    int frame = 0;
    double seconds = 0;
};

/// Keeps the game time of each frame for the particle systems whose particles only age while nobody looks, so that
/// those can stay out of the frame and still take every frame's step, as it was, when they are next read. A waiting
/// system costs the frame nothing until it is to be woken: to let its particles go once they have surely died, or to
/// take the steps that it has owed for the longest wait.
class ParticleClock final : public Object
{
public:
    /// Frames that particles wait unseen before they take their steps anyway, which bounds the clock's record of
    /// frames when some live long: a few seconds.
    static constexpr int LONGEST_WAIT = 256;

    ParticleClock();

    /// The last frame whose time it holds.
    int LastFrame() const { return _firstFrame + static_cast<int>(_deltas.size()) - 1; }
    /// The game time of the frames up to the last, in seconds since the clock began.
    double Seconds() const { return _seconds; }
    /// The game time of each frame from `frame` to the last, in seconds. Only the frames of the longest wait are kept.
    std::span<const float> DeltasFrom(int frame) const;

    /// Wakes the system by `wake`, and then by whatever each waking asks, until it no longer waits. Its wake must
    /// come no later than the frame that ends its longest wait.
    void Watch(ParticleSystem& system, ParticleWake wake);

private:
    void Tick();
    /// The first sleeper from `from` on that is due by `frame`, or the count of sleepers if none is.
    size_t NextDue(size_t from, int frame) const;
    /// Whether a wake has come by `frame`: its frame or its seconds, whichever comes first.
    bool IsDue(const ParticleWake& wake, int frame) const { return frame >= wake.frame || _seconds >= wake.seconds; }
    /// Lets go of a sleeper; the last takes its place, and is looked at next.
    void Forget(size_t index);

    std::vector<float> _deltas;
    int _firstFrame = 0;
    double _seconds = 0;
    /// The sleepers' wakes, apart from their systems, as every frame looks through the wakes and seldom at a system.
    std::vector<ParticleWake> _wakes;
    /// The system of each wake.
    std::vector<Handle<ParticleSystem>> _sleepers;
};

} // namespace Engine
