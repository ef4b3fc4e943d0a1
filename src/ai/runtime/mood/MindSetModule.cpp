/*
 * Collects stimuli and applies them to the emotional state in one update. Inject queues a stimulus
 * and binds the tick; Update adds the queue to the pad, ranks the moods again and raises the
 * signals. Initialize must come before an Inject, which needs the environment.
 */
#include "ai/runtime/mood/MindSetModule.h"

#include "ai/runtime/world/Environment.h"

namespace Quillon {

void MindSetModule::Inject(Ref<Stimulus> stimulus)
{
    BindUpdate(*_environment);
    _stimuli.push_back(std::move(stimulus));
}

void MindSetModule::Inject(std::string_view moodName, float force)
{
    const Vector3* mood = pad->MoodToPosition().Find(moodName);
    if (!mood) {
        return;
    }
    // The distance to the mood does not count: from the origin towards (0.3, 0, 0.4), force 0.2
    // and scale 1 give (0.12, 0, 0.16).
    const Vector3 push = Math::Normalize(*mood - pad->Pad()) * force * stimuliScale;
    const auto stimulus = New<Stimulus>();
    stimulus->SetP(push.x, 0.0f, 0.0f);
    stimulus->SetA(push.y, 0.0f, 0.0f);
    stimulus->SetD(push.z, 0.0f, 0.0f);
    Inject(stimulus);
}

void MindSetModule::Initialize(Environment& environment)
{
    _environment = &environment;
}

void MindSetModule::Update(Environment& environment)
{
    UnbindUpdate();
    for (const Ref<Stimulus>& stimulus : _stimuli) {
        if (stimulus) {
            // Each step is clamped, so the order counts: from 0.9, adding 0.5 and then -0.5 gives
            // 0.5.
            pad->SetP(pad->P() + stimulus->p.x);
            pad->SetA(pad->A() + stimulus->a.x);
            pad->SetD(pad->D() + stimulus->d.x);
        }
    }
    // Cleared before the signals, so that a stimulus injected by a listener is kept for the next
    // tick.
    _stimuli.clear();

    pad->SortMood();
    const std::vector<std::string>& moods = pad->NearestMoodName();
    if (!moods.empty() && moods.front() != _lastMood) {
        _lastMood = moods.front();
        moodChanged.Execute(*this);
    }
    changed.Execute(*this);
}

void MindSetModule::Reset()
{
    UnbindUpdate();
    changed.Dispose();
    moodChanged.Dispose();
    _stimuli.clear();
}

} // namespace Quillon
