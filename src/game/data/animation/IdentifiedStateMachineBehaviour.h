#pragma once

#include "base/signals/Signal.h"
#include "engine/animation/animator/StateBehaviour.h"

namespace Halberd {

/// Placed by a graph on a state that code waits for by a name of its own: it tells when the state is entered,
/// updated and left, with the hash of that name where the engine gives the layer.
class IdentifiedStateMachineBehaviour final : public Engine::StateBehaviour
{
    DECLARE_TYPE(IdentifiedStateMachineBehaviour, StateBehaviour);

public:
    using StateSignal = Signal<Engine::Animator&, const Engine::AnimatorStateInfo&, int>;

    static void Describe(TypeBuilder<IdentifiedStateMachineBehaviour>& type);

    StateSignal stateEnter;
    StateSignal stateUpdate;
    StateSignal stateExit;

    /// The name, as the graph gives it.
    std::string id;

    /// Hashes the name; a graph's copy does so when it is first entered.
    void SetupId();
    int Id() const { return _id; }

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;
    void OnDestroy() override;

private:
    int _id = 0;
    bool _isSetUp = false;
};

} // namespace Halberd
