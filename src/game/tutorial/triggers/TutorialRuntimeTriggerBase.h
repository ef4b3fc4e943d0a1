#pragma once

#include "base/signals/Signal.h"
#include "base/types/Type.h"
#include "game/data/tutorial/TutorialConfigV2.h"

namespace Tessel {
class IContextAccessor;
}

namespace Halberd {

enum class TutorialRuntimeTriggerState : int32_t
{
    Off = 0,
    On = 1,
    Completed = 2,
};
ENUM_NAMES(TutorialRuntimeTriggerState, Off, On, Completed)

/// Marks a trigger class whose triggers must hold before a chain turns its other triggers on.
struct TutorialRuntimePrerequisiteTrigger
{
};

/// Watches one fact of the game while it is on, and reports each change of its state. The logic of a trigger type is
/// the class named after the type with "Logic" behind it:
///
///     class WaveLogic final : public TutorialRuntimeTriggerBase
///     {
///         DECLARE_TYPE(WaveLogic, TutorialRuntimeTriggerBase);
///         void StartListening() override;
///         void StopListening() override;
///     };
class TutorialRuntimeTriggerBase : public Object
{
    DECLARE_TYPE(TutorialRuntimeTriggerBase, Object);

public:
    /// Builds the logic of the record's type, Off. A type without a logic gets one that never completes.
    static Ref<TutorialRuntimeTriggerBase> Construct(const TutorialTriggerConfigV2& record,
                                                     Tessel::IContextAccessor* context);

    TutorialRuntimeTriggerState State() const { return _state; }
    const TutorialTriggerConfigV2& Config() const { return _config; }
    bool IsPrerequisite() const;

    /// Listens only when it was Off.
    void TurnOn();
    void TurnOff();
    void TurnCompleted() { SwitchState(TutorialRuntimeTriggerState::Completed); }

    /// With the previous state and the new one.
    Signal<TutorialRuntimeTriggerState, TutorialRuntimeTriggerState> onStateChanged;

protected:
    /// Reads the record and takes the models, without listening yet.
    virtual void Init() {}
    virtual void StartListening() = 0;
    virtual void StopListening() = 0;

    void SwitchState(TutorialRuntimeTriggerState newState);

    /// Completed when the fact holds, else On.
    void Evaluate(bool holds);

    Tessel::IContextAccessor* _contextAccessor = nullptr;

private:
    TutorialRuntimeTriggerState _state = TutorialRuntimeTriggerState::Off;
    TutorialTriggerConfigV2 _config;
};

/// The logic of a trigger type that has none: once on, it stays on.
class TutorialRuntimeTriggerMock final : public TutorialRuntimeTriggerBase
{
    DECLARE_TYPE(TutorialRuntimeTriggerMock, TutorialRuntimeTriggerBase);

private:
    void StartListening() override {}
    void StopListening() override {}
};

} // namespace Halberd
