/*
 * Answers received events by sending others. A redirector compares the name with its list and
 * sends the listed names from within the call, or from a routine that waits first. A concat sender
 * appends a value to a base name, and works that value out afresh for each match, so a changed
 * preference shows in the next event.
 */
#include "game/presentation/scene-events/senders/EventRelays.h"

#include "base/math/Random.h"
#include "base/object/Global.h"
#include "base/text/Numbers.h"
#include "base/types/Type.h"
#include "engine/device/Preferences.h"
#include "engine/loop/Time.h"
#include "game/presentation/communicator/CommunicatorService.h"

namespace Halberd {

void EventRedirector::EventRedirection::Describe(TypeBuilder<EventRedirection>& type)
{
    type.Field("inEvent", &EventRedirection::inEvent);
    type.Field("outEvents", &EventRedirection::outEvents);
    type.Field("delay", &EventRedirection::delay);
}

void EventRedirector::Describe(TypeBuilder<EventRedirector>& type)
{
    type.Field("redirections", &Self::_redirections);
}

void EventRedirector::Receive(const std::string& eventName, SceneObject*)
{
    // The loop goes on after a match, so several entries may share one incoming name and each is
    // handled.
    for (const EventRedirection& redirection : _redirections) {
        if (eventName != redirection.inEvent) {
            continue;
        }
        // Entries without a delay are sent even from an inactive object, while delayed ones are
        // then dropped.
        if (redirection.delay <= 0) {
            SendUIEvents(redirection.outEvents, &Owner());
        } else if (Owner().IsActiveInHierarchy()) {
            StartRoutine(SendLater(redirection));
        }
    }
}

// Takes its entry by value, so the routine keeps its own copy across the wait.
Task<> EventRedirector::SendLater(EventRedirection redirection)
{
    co_await WaitSeconds(redirection.delay);
    SendUIEvents(redirection.outEvents, &Owner());
}

void EventConcatSender::EventVarToSet::Describe(TypeBuilder<EventVarToSet>& type)
{
    type.Field("inEvent", &EventVarToSet::inEvent);
    type.Field("outEventBase", &EventVarToSet::outEventBase);
    type.Field("varToConcat", &EventVarToSet::varToConcat);
    type.Field("oper", &EventVarToSet::oper);
}

std::string EventConcatSender::EventVarToSet::Value() const
{
    const Preferences& preferences = Global<Preferences>();
    // Text that parses as a number wins over a preference of the same name. With "3", a random
    // ending is 0, 1 or 2.
    const int number = Numbers::TryParse<int>(varToConcat).value_or(preferences.GetInt(varToConcat));
    switch (oper) {
    case Operator::CONCAT_BOOL:
        return preferences.GetInt(varToConcat) != 0 ? "True" : "False";
    case Operator::CONCAT_STRING:
        return preferences.GetString(varToConcat);
    case Operator::CONCAT_RANDOM:
        return std::to_string(Global<Random>().Range(0, number));
    case Operator::CONCAT_INT:
        break;
    }
    return std::to_string(number);
}

void EventConcatSender::Describe(TypeBuilder<EventConcatSender>& type)
{
    type.Field("actions", &Self::_actions);
}

void EventConcatSender::OnStart()
{
    // EventSettings lists just the incoming names, so the two outgoing parts are prepared here.
    for (EventVarToSet& action : _actions) {
        action.outEventBase = CommunicatorService::PrepareEventName(action.outEventBase, &Owner());
        action.varToConcat = CommunicatorService::PrepareEventName(action.varToConcat, &Owner());
    }
    WiredReceiver::OnStart();
}

void EventConcatSender::Receive(const std::string& eventName, SceneObject* target)
{
    for (const EventVarToSet& action : _actions) {
        if (eventName == action.inEvent) {
            SendUIEvent(action.outEventBase + action.Value(), target);
        }
    }
}

} // namespace Halberd
