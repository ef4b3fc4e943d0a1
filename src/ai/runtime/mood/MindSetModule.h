#pragma once

#include "ai/foundation/blackboard/Stimulus.h"
#include "ai/runtime/agents/AbstractModule.h"
#include "ai/runtime/mood/PAD.h"

namespace Quillon {

/// Gives an agent a mood. Stimuli move its emotional state at the next tick, and the nearest mood is the agent's.
class MindSetModule : public AbstractModule
{
    DECLARE_TYPE(MindSetModule, AbstractModule);

public:
    const Ref<PAD> pad;

    /// Scales the pushes towards a named mood.
    float stimuliScale = 1.0f;

    Signal<MindSetModule&> changed;
    Signal<MindSetModule&> moodChanged;

    explicit MindSetModule(Ref<PAD> state) : pad(std::move(state)) {}

    void Inject(Ref<Stimulus> stimulus);

    /// Pushes the state straight towards the mood. An unknown mood is ignored.
    void Inject(std::string_view moodName, float force);

    void Initialize(Environment& environment) override;
    void Update(Environment& environment) override;
    void Reset() override;

private:
    Handle<Environment> _environment;
    std::vector<Ref<Stimulus>> _stimuli;
    std::string _lastMood;
};

} // namespace Quillon
