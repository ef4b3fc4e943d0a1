#pragma once

#include "base/tasks/Task.h"
#include "game/presentation/communicator/Receiver.h"

namespace Halberd {

/// Sends events on under other names, at once or later. A wait is lost when the object is deactivated.
class EventRedirector final : public WiredReceiver
{
    DECLARE_TYPE(EventRedirector, WiredReceiver);

public:
    struct EventRedirection
    {
        static void Describe(TypeBuilder<EventRedirection>& type);

        std::string inEvent;
        std::vector<std::string> outEvents;
        float delay = 0;
    };

    static void Describe(TypeBuilder<EventRedirector>& type);

    void Receive(const std::string& eventName, SceneObject* target) override;

private:
    Settings EventSettings() override { return SettingsOf(_redirections, {&EventRedirection::inEvent}); }
    Task<> SendLater(EventRedirection redirection);

    std::vector<EventRedirection> _redirections;
};

/// What `varToConcat` stands for: a preference of that name or, where a number is wanted, also a number itself.
enum class ConcatOperator
{
    CONCAT_INT,
    CONCAT_BOOL,
    CONCAT_STRING,
    CONCAT_RANDOM, ///< From 0 up to but without the number.
};
ENUM_NAMES(ConcatOperator, CONCAT_INT, CONCAT_BOOL, CONCAT_STRING, CONCAT_RANDOM)

/// Answers an event with one whose name ends in a value, for the same target.
class EventConcatSender final : public WiredReceiver
{
    DECLARE_TYPE(EventConcatSender, WiredReceiver);

public:
    using Operator = ConcatOperator;

    struct EventVarToSet
    {
        static void Describe(TypeBuilder<EventVarToSet>& type);

        std::string Value() const;

        std::string inEvent;
        std::string outEventBase;
        std::string varToConcat;
        Operator oper = Operator::CONCAT_INT;
    };

    static void Describe(TypeBuilder<EventConcatSender>& type);

    void Receive(const std::string& eventName, SceneObject* target) override;

private:
    void OnStart() override;
    Settings EventSettings() override { return SettingsOf(_actions, {&EventVarToSet::inEvent}); }

    std::vector<EventVarToSet> _actions;
};

} // namespace Halberd
