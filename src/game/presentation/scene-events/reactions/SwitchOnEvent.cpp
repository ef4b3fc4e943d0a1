/*
 * Switches objects, their scripts or single components on and off when events arrive. HideOnEvent
 * and ActivateScript work on one object, their own unless another is set, while
 * ScriptEnableOnEvent works on lists. The tests in each Receive are independent and run in order,
 * so one name may stand in several fields and the last matching one decides the final state.
 * ActivateScript can also make copies and place them at the event's target.
 */
#include "game/presentation/scene-events/reactions/SwitchOnEvent.h"

#include "base/containers/Lists.h"
#include "base/types/Type.h"
#include "engine/scene/Instantiate.h"
#include "game/presentation/scene-events/Scripts.h"

namespace Halberd {

void HideOnEvent::Describe(TypeBuilder<HideOnEvent>& type)
{
    type.Field("targetObject", &Self::_targetObject);
    type.Field("inHide", &Self::_inHide);
    type.Field("inShow", &Self::_inShow);
    type.Field("inScriptDesactivate", &Self::_inScriptDesactivate);
    type.Field("inScriptActivate", &Self::_inScriptActivate);
}

void HideOnEvent::Receive(const std::string& eventName, SceneObject*)
{
    // The object may be the component's own, and then hiding it or switching off its scripts also
    // affects this component.
    SceneObject& object = OrOwner(_targetObject);
    if (eventName == _inHide) {
        object.SetActive(false);
    }
    // Tested after hiding, so a name set for both leaves the object shown.
    if (eventName == _inShow) {
        object.SetActive(true);
    }
    if (eventName == _inScriptDesactivate) {
        SetScriptsEnabled(object, false);
    }
    if (eventName == _inScriptActivate) {
        SetScriptsEnabled(object, true);
    }
}

void ActivateScript::Describe(TypeBuilder<ActivateScript>& type)
{
    type.Field("isVisible", &Self::_isVisible);
    type.Field("samePosition", &Self::_samePosition);
    type.Field("objParam", &Self::_objParam);
    type.Field("inCreateEvent", &Self::_inCreateEvent);
    type.Field("inHideEvent", &Self::_inHideEvent);
    type.Field("inShowEvent", &Self::_inShowEvent);
    type.Field("inHideEvents", &Self::_inHideEvents);
    type.Field("inShowEvents", &Self::_inShowEvents);
}

void ActivateScript::OnStart()
{
    // Sets the first visibility, whatever state the scene gave the object. The base class starts
    // after that.
    OrOwner(_objParam).SetActive(_isVisible);
    WiredReceiver::OnStart();
}

WiredReceiver::Settings ActivateScript::EventSettings()
{
    Settings settings = {&_inHideEvent, &_inShowEvent, &_inCreateEvent};
    // Goes through pointers to the two lists, so that the addresses taken below are those of the
    // members' own strings and not of copies.
    for (std::vector<std::string>* names : {&_inHideEvents, &_inShowEvents}) {
        for (std::string& name : *names) {
            // Points into the vector's storage: adding or removing names would leave this pointer
            // dangling.
            settings.push_back(&name);
        }
    }
    return settings;
}

void ActivateScript::Receive(const std::string& eventName, SceneObject* target)
{
    SceneObject& object = OrOwner(_objParam);
    // An event may come without a target, and then nothing is moved.
    const bool goesToTarget = _samePosition && target;
    // The lists only hide and show. Placing at the target is left to the single show and create
    // events below.
    if (Contains(_inHideEvents, eventName)) {
        object.SetActive(false);
    }
    if (Contains(_inShowEvents, eventName)) {
        object.SetActive(true);
    }
    if (eventName == _inHideEvent) {
        object.SetActive(false);
    }
    if (eventName == _inShowEvent) {
        if (goesToTarget) {
            GetTransform().SetPosition(target->transform.Position());
        }
        object.SetActive(true);
    }
    if (eventName == _inCreateEvent) {
        // With _samePosition each event makes a further copy and leaves the original as it was:
        // three events give three copies. Without it no copy is made and the object itself is
        // shown.
        SceneObject& shown = _samePosition ? Instantiate(object) : object;
        // The original may well be hidden, so the copy is activated explicitly.
        shown.SetActive(true);
        if (goesToTarget) {
            // Moves the copy alone. Without a target it stays where Instantiate put it.
            shown.transform.SetPosition(target->transform.Position());
        }
    }
}

void ScriptEnableOnEvent::Describe(TypeBuilder<ScriptEnableOnEvent>& type)
{
    type.Field("targetObjects", &Self::_targetObjects);
    type.Field("targetBehaviours", &Self::_targetBehaviours);
    type.Field("targetColliders", &Self::_targetColliders);
    type.Field("target2DColliders", &Self::_target2DColliders);
    type.Field("inEventEnable", &Self::_inEventEnable);
    type.Field("inEventDisable", &Self::_inEventDisable);
}

void ScriptEnableOnEvent::Receive(const std::string& eventName, SceneObject*)
{
    if (eventName == _inEventEnable) {
        SetTargetsEnabled(true);
    }
    // Tested last, so a name used for both leaves the targets disabled.
    if (eventName == _inEventDisable) {
        SetTargetsEnabled(false);
    }
}

void ScriptEnableOnEvent::SetTargetsEnabled(bool isEnabled) const
{
    for (const Handle<SceneObject>& object : _targetObjects) {
        if (object) {
            // Reaches the scripts of the object but not its colliders, which SetScriptsEnabled
            // leaves out; those have lists of their own.
            SetScriptsEnabled(*object, isEnabled);
        }
    }
    // Generic, so that one body serves lists with different element types. Empty entries are
    // skipped.
    const auto switchAll = [isEnabled](const auto& components) {
        for (const auto& component : components) {
            if (component) {
                component->SetEnabled(isEnabled);
            }
        }
    };
    switchAll(_targetBehaviours);
    switchAll(_targetColliders);
    switchAll(_target2DColliders);
}

} // namespace Halberd
