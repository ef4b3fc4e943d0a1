/*
 * Runs one configured action when a collider enters or leaves a volume, or when DoActivateTrigger
 * is called directly. The contact callbacks first ask ReactsTo, which checks the flag that the
 * start and stop events set and the list of admitted objects. DoActivateTrigger then counts the
 * call and hands the subject to Act. A direct or broadcast call skips ReactsTo, so neither the
 * flag nor the list holds it back.
 */
#include "game/presentation/scene-events/reactions/ActivateTrigger.h"

#include "base/containers/Lists.h"
#include "base/object/Global.h"
#include "base/object/ScopeExit.h"
#include "base/types/Type.h"
#include "engine/animation/clips/ClipPlayer.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scenes.h"
#include "game/presentation/communicator/CommunicatorCommands.h"
#include "game/presentation/scene-events/Scripts.h"

namespace Halberd {

void ActivateTrigger::Describe(TypeBuilder<ActivateTrigger>& type)
{
    type.Field("action", &Self::_action);
    type.Field("target", &Self::_target);
    type.Field("targetBehaviour", &Self::_targetBehaviour);
    type.Field("source", &Self::_source);
    type.Field("inEventStart", &Self::_inEventStart);
    type.Field("inEventStop", &Self::_inEventStop);
    type.Field("actionParams", &Self::_actionParams);
    type.Field("triggerCount", &Self::_triggerCount);
    type.Field("repeatTrigger", &Self::_repeatTrigger);
    type.Field("doOnEnter", &Self::_doOnEnter);
    type.Field("checkOnly", &Self::_checkOnly);
    type.Field("checkOnlyName", &Self::_checkOnlyName);
    // Act broadcasts this name as a string, so the two must stay the same.
    type.Method("DoActivateTrigger", &Self::DoActivateTrigger);
}

void ActivateTrigger::OnStart()
{
    WiredReceiver::OnStart();
    // Without a start event the trigger is live at once; with one it ignores contacts until the
    // event arrives.
    _isActivated = _inEventStart.empty();
    if (!_checkOnlyName.empty()) {
        // Names replace the objects set in the list, and are looked up just this once.
        _checkOnly.clear();
        for (const std::string& name : _checkOnlyName) {
            _checkOnly.emplace_back(Global<Scenes>().FindObject(name));
        }
    }
}

void ActivateTrigger::Receive(const std::string& eventName, SceneObject*)
{
    if (eventName == _inEventStart) {
        _isActivated = true;
    }
    // Tested second, so a name used for both start and stop leaves the trigger off.
    if (eventName == _inEventStop) {
        _isActivated = false;
    }
}

void ActivateTrigger::OnTriggerEnter(Collider& other)
{
    if (_doOnEnter && ReactsTo(other)) {
        DoActivateTrigger();
    }
}

void ActivateTrigger::OnTriggerExit(Collider& other)
{
    if (!_doOnEnter && ReactsTo(other)) {
        DoActivateTrigger();
    }
}

bool ActivateTrigger::ReactsTo(const Collider& other) const
{
    // An empty list admits any collider. Otherwise the collider's own object must be listed: a
    // listed parent does not admit its children.
    return _isActivated && (_checkOnly.empty() || Contains(_checkOnly, Handle<SceneObject>(&other.Owner())));
}

void ActivateTrigger::DoActivateTrigger()
{
    // A broadcast to its own object or an ancestor comes back here.
    if (_isActing && _repeatTrigger) {
        return;
    }
    // With a count of 3 the calls leave 2, 1 and 0, and the third one acts; a fourth leaves -1 and
    // does nothing. This also stops a nested call when the trigger does not repeat, which is why
    // the guard above asks for repeating ones alone.
    --_triggerCount;
    if (_triggerCount != 0 && !_repeatTrigger) {
        return;
    }
    _isActing = true;
    // Clears the flag on each way out, an exception included; a flag left set would block a
    // repeating trigger for good.
    const ScopeExit done([this] { _isActing = false; });
    Act(_targetBehaviour ? _targetBehaviour->Owner() : OrOwner(_target));
}

void ActivateTrigger::Act(SceneObject& subject)
{
    switch (_action) {
    case Mode::Trigger:
        subject.BroadcastMessage("DoActivateTrigger");
        break;
    case Mode::Replace:
        if (_source) {
            // The replacement takes its place from the subject, so it is made before the subject
            // is destroyed. Without a source the subject stays.
            Instantiate(*_source, subject.transform.Position(), subject.transform.Rotation());
            subject.Destroy();
        }
        break;
    case Mode::Activate:
    case Mode::Deactivate:
        subject.SetActive(_action == Mode::Activate);
        break;
    case Mode::Enable:
        if (_targetBehaviour) {
            _targetBehaviour->SetEnabled(true);
        }
        break;
    case Mode::Animate:
        Animate(subject);
        break;
    case Mode::ScriptEnable:
    case Mode::ScriptDisable:
        SetScriptsEnabled(subject, _action == Mode::ScriptEnable);
        break;
    case Mode::SendEvent:
        // The parameters serve as event names here, and as clip names in Animate. The trigger's
        // own object is passed along, not the subject.
        SendUIEvents(_actionParams, &Owner());
        break;
    }
}

void ActivateTrigger::Animate(const SceneObject& subject) const
{
    auto* player = subject.GetComponent<ClipPlayer>();
    if (!player) {
        return;
    }
    if (_actionParams.empty()) {
        player->Play();
    }
    for (const std::string& clipName : _actionParams) {
        player->Play(clipName);
    }
}

} // namespace Halberd
