/*
 * Sends events from sources other than events: a count of frames, a toggle, a trigger area, or a
 * direct method call. Each component holds or is handed the names and passes them straight to the
 * communicator; only the frame counter keeps state between calls.
 */
#include "game/presentation/scene-events/senders/EventSenders.h"

#include "base/types/Type.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/ui/controls/Toggle.h"
#include "game/presentation/communicator/CommunicatorCommands.h"

#include <algorithm>

namespace Halberd {

void SendEventOnStart::Describe(TypeBuilder<SendEventOnStart>& type)
{
    type.Field("outEventsToSend", &Self::_outEventsToSend);
    type.Field("frameToWait", &Self::_frameToWait);
    type.Field("isSendEachFrame", &Self::_isSendEachFrame);
    type.Field("isSendOnEnable", &Self::_isSendOnEnable);
}

// Starts the count again each time the component is enabled. Without the flag, a finished count
// stays finished.
void SendEventOnStart::OnEnable()
{
    if (_isSendOnEnable) {
        _isDone = false;
        _frameWaited = 0;
    }
}

void SendEventOnStart::OnUpdate()
{
    if (_isDone) {
        return;
    }
    // The count rises before the comparison, so a wait of 0 or 1 ends in the first update. With 3,
    // the events go out in the third update, or in the first, second and third if each frame is to
    // send.
    _isDone = ++_frameWaited >= _frameToWait;
    if (_isDone || _isSendEachFrame) {
        SendUIEvents(_outEventsToSend, &Owner());
    }
}

void CanvasToggleSendEvent::Describe(TypeBuilder<CanvasToggleSendEvent>& type)
{
    type.Field("outEventOn", &Self::_outEventOn);
    type.Field("outEventOff", &Self::_outEventOff);
}

void CanvasToggleSendEvent::OnStart()
{
    Owner().RequireComponent<Toggle>().valueChanged.Add({this, &CanvasToggleSendEvent::OnValueChanged});
}

void CanvasToggleSendEvent::OnValueChanged(bool isOn)
{
    SendUIEvent(isOn ? _outEventOn : _outEventOff, &Owner());
}

void ZoneScript::Describe(TypeBuilder<ZoneScript>& type)
{
    type.Field("toggles", &Self::_toggles);
    type.Field("outEntered", &Self::_outEntered);
    type.Field("outExited", &Self::_outExited);
}

void ZoneScript::Report(const Collider& other, const std::string& eventName) const
{
    // Compares names, not identity, so another object with the same name counts too. Empty handles
    // are passed over.
    const auto isNamesake = [&](Handle<SceneObject> toggle) {
        return toggle && toggle->Name() == other.Owner().Name();
    };
    // Colliders that are not flat are ignored before any name is compared.
    if (other.IsFlat() && std::ranges::any_of(_toggles, isNamesake)) {
        SendUIEvent(eventName, &Owner());
    }
}

void LocalCommunicatorWrapper::Describe(TypeBuilder<LocalCommunicatorWrapper>& type)
{
    type.Method("SendEvent", &Self::SendEvent);
}

void LocalCommunicatorWrapper::SendEvent(const std::string& eventName)
{
    SendUIEvent(eventName, &Owner());
}

void DebugSendEvent::Describe(TypeBuilder<DebugSendEvent>& type)
{
    type.Field("text", &Self::_text).Required();
    type.Method("FDebugSendEvent", &Self::FDebugSendEvent);
}

void DebugSendEvent::FDebugSendEvent()
{
    SendUIEvent(_text->GetText());
}

} // namespace Halberd
