#pragma once

#include "ai/runtime/agents/AbstractModule.h"
#include "ai/runtime/brains/AbstractReactiveBehaviour.h"

namespace Quillon {

/// Runs an agent's reactive behaviours at every tick.
class ReactiveModule : public AbstractModule
{
    DECLARE_TYPE(ReactiveModule, AbstractModule);

public:
    /// Raised with the owner at every tick.
    Signal<Agent&> updated;
    Signal<AbstractReactiveBehaviour&> behaviourAdded;
    Signal<AbstractReactiveBehaviour&> behaviourRemoved;

    const std::vector<Ref<AbstractReactiveBehaviour>>& Behaviours() const { return _behaviors; }

    /// Throws for a behaviour that is here already.
    void AddBehavior(const Ref<AbstractReactiveBehaviour>& behavior);

    /// Both ignore a behaviour that is not here.
    void RemoveBehaviour(int index);
    void RemoveBehaviour(const AbstractReactiveBehaviour& behaviour);

    template <class T>
    std::vector<Ref<T>> GetBehaviours() const
    {
        std::vector<Ref<T>> matches;
        for (const Ref<AbstractReactiveBehaviour>& behaviour : _behaviors) {
            if (T* match = Cast<T>(behaviour)) {
                matches.emplace_back(match);
            }
        }
        return matches;
    }

    template <class T>
    Ref<T> GetBehaviour() const
    {
        const std::vector<Ref<T>> matches = GetBehaviours<T>();
        return matches.empty() ? nullptr : matches.front();
    }

    void Initialize(Environment& environment) override;
    void Update(Environment& environment) override;

    /// The behaviours stay listed, but never run again.
    void Reset() override;
    void Pause() override { UnbindUpdate(); }
    void Resume() override;

protected:
    void OnDispose() override;

private:
    std::vector<Ref<AbstractReactiveBehaviour>> _behaviors;
    bool _running = false;
};

} // namespace Quillon
