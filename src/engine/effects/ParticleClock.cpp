#include "engine/effects/ParticleClock.h"

#include "base/Error.h"
#include "base/object/Global.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"

#include <algorithm>

namespace Engine {
namespace {

/// Every waiting system has taken the steps of the frames before its longest wait, so only those are needed.
constexpr size_t FRAMES_NEEDED = ParticleClock::LONGEST_WAIT + 1;

} // namespace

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

void ParticleClock::Watch(ParticleSystem& system, ParticleWake wake)
{
    if (system._sleeper < 0) {
        system._sleeper = static_cast<int>(_sleepers.size());
        _sleepers.emplace_back(&system);
        _wakes.push_back(wake);
        return;
    }
    _wakes.at(static_cast<size_t>(system._sleeper)) = wake;
}

void ParticleClock::Tick()
{
    const int frame = LastFrame() + 1;
    const float delta = Time::Delta();
    _deltas.push_back(delta);
    _seconds += delta;

    // A system may stop waiting, or be destroyed, while it sleeps or as it is woken.
    size_t index = NextDue(0, frame);
    while (index < _sleepers.size()) {
        ParticleSystem* system = _sleepers[index].Get();
        const std::optional<ParticleWake> next = system ? system->Wake(frame) : std::nullopt;
        if (next) {
            _wakes[index] = *next;
            index = NextDue(index + 1, frame);
            continue;
        }
        Forget(index);
        if (system) {
            system->_sleeper = -1;
        }
        index = NextDue(index, frame);
    }

    // Let go of the frames no wait can still owe, a stretch at a time.
    if (_deltas.size() >= 2 * FRAMES_NEEDED) {
        const size_t unneeded = _deltas.size() - FRAMES_NEEDED;
        _deltas.erase(_deltas.begin(), _deltas.begin() + static_cast<std::ptrdiff_t>(unneeded));
        _firstFrame += static_cast<int>(unneeded);
    }
}

size_t ParticleClock::NextDue(size_t from, int frame) const
{
    size_t index = from;
    for (const ParticleWake& wake : std::span(_wakes).subspan(from)) {
        if (IsDue(wake, frame)) {
            break;
        }
        ++index;
    }
    return index;
}

void ParticleClock::Forget(size_t index)
{
    if (ParticleSystem* moved = _sleepers.back().Get()) {
        moved->_sleeper = static_cast<int>(index);
    }
    _sleepers[index] = _sleepers.back();
    _sleepers.pop_back();
    _wakes[index] = _wakes.back();
    _wakes.pop_back();
}

} // namespace Engine
