/*
 * Builds a tutorial trigger from its config record and moves it between Off, On and Completed.
 * Construct finds the logic by the name of the record's type and prepares it while it is still
 * Off. TurnOn and TurnOff pair the subclass's StartListening with its StopListening, and Evaluate
 * turns what the subclass observes into a state. All of these go through SwitchState, the one
 * place that changes the state and raises onStateChanged.
 */
#include "game/tutorial/triggers/TutorialRuntimeTriggerBase.h"

#include "base/types/TypeRegistry.h"
#include "engine/logging/LiveLogger.h"
#include "game/tutorial/TutorialLogicRegistry.h"

namespace Halberd {

Ref<TutorialRuntimeTriggerBase> TutorialRuntimeTriggerBase::Construct(const TutorialTriggerConfigV2& record,
                                                                      Tessel::IContextAccessor* context)
{
    Ref<TutorialRuntimeTriggerBase> trigger =
        TutorialLogicRegistry::Create<TutorialRuntimeTriggerBase>(EnumName(record.type));
    // A type with no registered logic still yields a usable trigger: the mock goes On but never
    // completes by itself, so the caller needs no null check.
    if (!trigger) {
        LiveLogger::LogWarning("Mockup logic loaded for: " + EnumName(record.type));
        trigger = New<TutorialRuntimeTriggerMock>();
    }
    // The record and the context are set before Init, because an override of Init may read both.
    trigger->_config = record;
    trigger->_contextAccessor = context;
    trigger->Init();
    return trigger;
}

bool TutorialRuntimeTriggerBase::IsPrerequisite() const
{
    return GetType().FindMark<TutorialRuntimePrerequisiteTrigger>() != nullptr;
}

void TutorialRuntimeTriggerBase::TurnOn()
{
    // The state becomes On before listening starts, so a StartListening that finds its fact
    // already true can go straight to Completed; in the reverse order that result would be
    // overwritten with On. A Completed trigger goes back to On without subscribing a second time.
    const TutorialRuntimeTriggerState oldState = _state;
    SwitchState(TutorialRuntimeTriggerState::On);
    if (oldState == TutorialRuntimeTriggerState::Off) {
        StartListening();
    }
}

void TutorialRuntimeTriggerBase::TurnOff()
{
    // A Completed trigger is still listening, so it has to be unsubscribed just like one that is
    // On.
    const TutorialRuntimeTriggerState oldState = _state;
    SwitchState(TutorialRuntimeTriggerState::Off);
    if (oldState != TutorialRuntimeTriggerState::Off) {
        StopListening();
    }
}

void TutorialRuntimeTriggerBase::SwitchState(TutorialRuntimeTriggerState newState)
{
    if (newState == _state) {
        return;
    }
    // The new state is stored before the signal, so a listener that asks State() gets the same
    // value as the signal's second argument.
    const TutorialRuntimeTriggerState oldState = std::exchange(_state, newState);
    onStateChanged.Execute(oldState, newState);
}

// Completed is not final: when the fact stops holding, the trigger falls back to On. Repeating the
// same answer raises no signal.
void TutorialRuntimeTriggerBase::Evaluate(bool holds)
{
    SwitchState(holds ? TutorialRuntimeTriggerState::Completed : TutorialRuntimeTriggerState::On);
}

} // namespace Halberd
