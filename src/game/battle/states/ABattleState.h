#pragma once

#include "base/tasks/Task.h"
#include "framework/states/SubStateController.h"
#include "game/battle/states/BattleTransition.h"
#include "game/data/battle/IBattleState.h"

#include <span>
#include <string>

namespace Base {
class Routine;
}

namespace Quillon {
class Environment;
}

namespace Tessel {
class TesselEvent;
}

namespace Halberd {

class BattleModel;
class BattleSoldiersModel;

/// The base of the phases of a battle. A state is entered, then started when its machine reports it current: it binds,
/// starts, and from the next end of frame tests once a frame whether it is complete. Then it names the state that
/// follows. One instance serves every wave and every battle, so what it must not carry over it clears in OnDispose.
///
/// A derived state fetches its models and services in Initialize and then calls the base's.
class ABattleState : public Vantor::SubStateController, public IBattleState
{
    DECLARE_TYPE(ABattleState, SubStateController);

public:
    /// Binds once, runs OnStart, and begins the evaluation.
    void Start();
    void Bind();
    void Unbind();

    /// Moves the battle to the state that GetTransition names, for a sibling transition.
    void Complete();

    /// What exit and reset do. It may run twice.
    void Dispose();

    Ref<Quillon::Timer> GetTimer() const override { return timer; }

protected:
    void OnReset() override;
    void OnEnter() override;
    void OnExit() override;

    virtual void Initialize();
    virtual void OnEnvironmentRemoved(int layerId);
    virtual void OnEnvironmentAdded(int layerId);
    virtual void OnStart() {}
    virtual void OnBind() {}
    virtual void OnUnbind() {}
    virtual bool IsCompleted() { return false; }

    /// What the state still waits for, named in the log when its completion is long in coming. Empty for a state that
    /// may rightly last, as the fight does, or one that the player may pause.
    virtual std::string MissingConditions() const { return {}; }

    /// One bit of a state's completion mask, and what brings it.
    struct Condition
    {
        uint8_t bit;
        const char* name;
    };

    /// "what: a, b", naming the conditions whose bits `completion` lacks; empty when it lacks none.
    static std::string Missing(std::string_view what, uint8_t completion, std::span<const Condition> conditions);

    /// Waited for once before the first OnEvaluate: one end of frame.
    virtual Task<> WaitToEvaluate();
    virtual void OnEvaluate() {}
    virtual void OnCompleted();
    virtual BattleTransition GetTransition() { return BattleTransition::None(); }
    virtual void OnDispose() {}

    /// The machine of the battle's phases. Empty when the state is not in one.
    Handle<Vantor::NestedStateMachine> BattleStateMachine() const;

    static Vantor::ApplicationStateMachine& MainStateMachine() { return StateMachine(); }

    /// Runs a Tessel event's controllers, through the bridge.
    void Dispatch(Ref<Tessel::TesselEvent> event) const;
    using GameAccessor::Dispatch;

    /// Survives the state's exit only when `keepTimerOnDispose` is set.
    Ref<Quillon::Timer> timer;
    bool keepTimerOnDispose = false;

    /// The world of layer 0, while it exists.
    Handle<Quillon::Environment> environment;

    Handle<BattleSoldiersModel> battleSoldiersModel;
    Handle<BattleModel> battleModel;
    bool isBinded = false;
    Handle<Base::Routine> evaluateRoutine;

private:
    class CompletionWait;

    void OnBattleStateMachineStateChanged(Vantor::SubStateController* previous, Vantor::SubStateController& next);
    Task<> Evaluate();
    void BindEnvironmentAdded();
    void UnbindEnvironmentListeners();
};

} // namespace Halberd
