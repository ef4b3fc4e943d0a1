#pragma once

#include "engine/physics/Contacts.h"
#include "game/presentation/communicator/Receiver.h"

namespace Halberd {

enum class TriggerMode
{
    Trigger, ///< Fires the triggers on and beneath the subject.
    Replace,
    Activate,
    Enable,
    Animate,
    Deactivate,
    ScriptDisable,
    SendEvent,
    ScriptEnable,
};
ENUM_NAMES(TriggerMode, Trigger, Replace, Activate, Enable, Animate, Deactivate, ScriptDisable, SendEvent, ScriptEnable)

/// A trigger volume that does something to a subject: `targetBehaviour` with its object, else `target`, else its own
/// object. It acts on the `triggerCount`th crossing alone, unless it repeats.
class ActivateTrigger final : public WiredReceiver, public TriggerHandler
{
    DECLARE_TYPE(ActivateTrigger, WiredReceiver);

public:
    using Mode = TriggerMode;

    static void Describe(TypeBuilder<ActivateTrigger>& type);

    void Receive(const std::string& eventName, SceneObject* target) override;
    void DoActivateTrigger();

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    Settings EventSettings() override { return {&_inEventStart, &_inEventStop}; }

    bool ReactsTo(const Collider& other) const;
    void Act(SceneObject& subject);
    void Animate(const SceneObject& subject) const;

    Mode _action = Mode::Activate;
    Handle<SceneObject> _target;
    Handle<Component> _targetBehaviour;
    Handle<SceneObject> _source;
    std::string _inEventStart;
    std::string _inEventStop;
    std::vector<std::string> _actionParams;
    int _triggerCount = 1;
    bool _repeatTrigger = false;
    bool _doOnEnter = true;
    std::vector<Handle<SceneObject>> _checkOnly;
    std::vector<std::string> _checkOnlyName;
    bool _isActivated = false;
    bool _isActing = false;
};

} // namespace Halberd
