#pragma once

#include "engine/physics/Contacts.h"
#include "engine/scene/Component.h"
#include "engine/ui/controls/InputField.h"

namespace Halberd {

// These name their own object as the target of what they send.

/// Sends its events in the `frameToWait`th frame, or in each frame up to that one.
class SendEventOnStart final : public Component
{
    DECLARE_TYPE(SendEventOnStart, Component);

public:
    static void Describe(TypeBuilder<SendEventOnStart>& type);

private:
    void OnEnable() override;
    void OnUpdate() override;

    std::vector<std::string> _outEventsToSend;
    bool _isDone = false;
    int _frameWaited = 0;
    int _frameToWait = 0;
    bool _isSendEachFrame = false;
    bool _isSendOnEnable = false;
};

/// Reports the toggle beside it.
class CanvasToggleSendEvent final : public Component
{
    DECLARE_TYPE(CanvasToggleSendEvent, Component);

public:
    static void Describe(TypeBuilder<CanvasToggleSendEvent>& type);

private:
    void OnStart() override;
    void OnValueChanged(bool isOn);

    std::string _outEventOn;
    std::string _outEventOff;
};

/// A flat trigger area, which reports the colliders whose objects are named like one of `toggles`.
class ZoneScript final : public Component, public TriggerHandler
{
    DECLARE_TYPE(ZoneScript, Component);

public:
    static void Describe(TypeBuilder<ZoneScript>& type);

private:
    void OnTriggerEnter(Collider& other) override { Report(other, _outEntered); }
    void OnTriggerExit(Collider& other) override { Report(other, _outExited); }
    void Report(const Collider& other, const std::string& eventName) const;

    std::vector<Handle<SceneObject>> _toggles;
    std::string _outEntered;
    std::string _outExited;
};

/// Lets authored listeners and animation events send events.
class LocalCommunicatorWrapper final : public Component
{
    DECLARE_TYPE(LocalCommunicatorWrapper, Component);

public:
    static void Describe(TypeBuilder<LocalCommunicatorWrapper>& type);

    void SendEvent(const std::string& eventName);
};

/// Sends what a developer has typed, with no target.
class DebugSendEvent final : public Component
{
    DECLARE_TYPE(DebugSendEvent, Component);

public:
    static void Describe(TypeBuilder<DebugSendEvent>& type);

    void FDebugSendEvent();

private:
    Handle<InputField> _text;
};

} // namespace Halberd
