#include "game/presentation/communicator/CommunicatorService.h"

#include "base/containers/Lists.h"
#include "base/log/Console.h"
#include "base/object/Global.h"
#include "engine/loop/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "game/presentation/communicator/Receiver.h"

#include <fmt/format.h>

namespace Halberd {
namespace {

constexpr std::string_view IDENTIFIER_TAG = "UI_Motion_Object_Identifier";

std::string IdentifierAbove(const SceneObject& object, std::string_view eventName)
{
    const SceneObject* found = &object;
    int steps = 0;
    while (found->Parent() && !found->Name().starts_with('_') && found->tag != IDENTIFIER_TAG) {
        found = found->Parent();
        ++steps;
    }
    if (steps > CommunicatorService::HIERARCHY_EXPLORATION_THRESHOLD) {
        Console::Warning(fmt::format("<color=orange>Check this event name</color>\n"
                                     ">> [{}] is looking too far up in the hierarchy. Did you miss to add the tag "
                                     "UI_Motion_Object_Identifier ?\n"
                                     "Went from <{}> up to object <{}> with {} iterations.",
                                     eventName, object.Name(), found->Name(), steps));
    }
    return found->Name();
}

} // namespace

std::string CommunicatorService::PrepareEventName(std::string name, const SceneObject* object)
{
    if (name.starts_with('+')) {
        name.replace(0, 1, object ? object->Name() : "");
    }
    if (name.starts_with('*')) {
        name.replace(0, 1, object ? IdentifierAbove(*object, name) : "");
    }
    if (name.starts_with('@')) {
        name.replace(0, 1, Global<Scenes>().Active().Name());
    }
    return name;
}

bool CommunicatorService::IsNextFrameDelayedEventsCall()
{
    return Time::FrameCount() % FRAME_TRIGGER_COUNT == FRAME_TRIGGER_COUNT - 1;
}

CommunicatorService::CommunicatorService()
{
    BindCommand(&CommunicatorService::ProcessSingleEvent);
    BindCommand(&CommunicatorService::ProcessMultipleEvents);
    BindCommand(&CommunicatorService::ProcessRegister);
    BindCommand(&CommunicatorService::ProcessUnregister);
}

void CommunicatorService::ProcessSingleEvent(const SendSingleEventCommand& command)
{
    if (command.isDelayed) {
        _delayedEventsToProcess.Enqueue(command.eventName);
    } else {
        SendEvent(command.eventName, command.target);
    }
}

void CommunicatorService::ProcessMultipleEvents(const SendMultipleEventsCommand& command)
{
    for (const std::string& name : command.eventNames) {
        ProcessSingleEvent({.eventName = name, .isDelayed = command.isDelayed, .target = command.target});
    }
}

void CommunicatorService::ProcessRegister(const RegisterToCommunicatorCommand& command)
{
    if (!command.receiver) {
        return;
    }
    const std::string name = PrepareEventName(command.eventName, &command.receiver->Owner());
    if (name.empty()) {
        return;
    }
    Register(name, command.receiver);
    if (command.registeredCallback) {
        command.registeredCallback(name);
    }
}

void CommunicatorService::ProcessUnregister(const UnregisterToCommunicatorCommand& command)
{
    if (command.eventName.empty()) {
        UnregisterAll(command.receiver);
    } else {
        Unregister(command.eventName, command.receiver);
    }
}

void CommunicatorService::Register(const std::string& name, Handle<Receiver> receiver)
{
    std::vector<Handle<Receiver>>& listeners = _receivers[name];
    if (!Contains(listeners, receiver)) {
        listeners.push_back(receiver);
    }
}

void CommunicatorService::Unregister(const std::string& name, Handle<Receiver> receiver)
{
    if (const auto found = _receivers.find(name); found != _receivers.end()) {
        std::erase(found->second, receiver);
    }
}

void CommunicatorService::UnregisterAll(Handle<Receiver> receiver)
{
    for (auto& [name, listeners] : _receivers) {
        std::erase(listeners, receiver);
    }
}

void CommunicatorService::SendEvent(const std::string& name, Handle<SceneObject> target)
{
    const std::string expanded = PrepareEventName(name, target.Get());
    const auto found = _receivers.find(expanded);
    if (found == _receivers.end()) {
        return;
    }
    const bool isExclusive = expanded.ends_with('|');
    const std::vector<Handle<Receiver>>& listeners = found->second;
    for (size_t index = 0; index < listeners.size(); ++index) {
        Receiver* receiver = listeners[index].Get();
        if (receiver && (!isExclusive || &receiver->Owner() == target.Get())) {
            receiver->Receive(expanded, target.Get());
        }
    }
}

void CommunicatorService::Update()
{
    ++_frameCounter;
    if (_delayedEventsToProcess.IsEmpty() || _frameCounter % FRAME_TRIGGER_COUNT != 0) {
        return;
    }
    _frameCounter = 0;
    for (int sent = 0; sent <= MAX_DELAYED_EVENT_PER_FRAME && !_delayedEventsToProcess.IsEmpty(); ++sent) {
        SendEvent(_delayedEventsToProcess.Dequeue(), {});
    }
}

void CommunicatorService::OnReset()
{
    _receivers.clear();
}

} // namespace Halberd
