#pragma once

#include "engine/physics/colliders/Colliders2D.h"
#include "game/presentation/communicator/Receiver.h"

namespace Halberd {

/// Shows and hides an object, its own by default, or switches its scripts.
class HideOnEvent final : public WiredReceiver
{
    DECLARE_TYPE(HideOnEvent, WiredReceiver);

public:
    static void Describe(TypeBuilder<HideOnEvent>& type);

    void Receive(const std::string& eventName, SceneObject* target) override;

private:
    Settings EventSettings() override { return {&_inHide, &_inShow, &_inScriptDesactivate, &_inScriptActivate}; }

    Handle<SceneObject> _targetObject;
    std::string _inHide;
    std::string _inShow;
    std::string _inScriptDesactivate;
    std::string _inScriptActivate;
};

/// Shows, hides or copies an object, its own by default. With `samePosition` that happens where the event's target is.
class ActivateScript final : public WiredReceiver
{
    DECLARE_TYPE(ActivateScript, WiredReceiver);

public:
    static void Describe(TypeBuilder<ActivateScript>& type);

    void Receive(const std::string& eventName, SceneObject* target) override;

private:
    void OnStart() override;
    Settings EventSettings() override;

    bool _isVisible = false;
    bool _samePosition = false;
    Handle<SceneObject> _objParam;
    std::string _inCreateEvent;
    std::string _inHideEvent;
    std::string _inShowEvent;
    std::vector<std::string> _inHideEvents;
    std::vector<std::string> _inShowEvents;
};

/// Enables and disables scripts and colliders.
class ScriptEnableOnEvent final : public WiredReceiver
{
    DECLARE_TYPE(ScriptEnableOnEvent, WiredReceiver);

public:
    static void Describe(TypeBuilder<ScriptEnableOnEvent>& type);

    void Receive(const std::string& eventName, SceneObject* target) override;

private:
    Settings EventSettings() override { return {&_inEventEnable, &_inEventDisable}; }
    void SetTargetsEnabled(bool isEnabled) const;

    std::vector<Handle<SceneObject>> _targetObjects;
    std::vector<Handle<Component>> _targetBehaviours;
    std::vector<Handle<Collider>> _targetColliders;
    std::vector<Handle<Collider2D>> _target2DColliders;
    std::string _inEventEnable;
    std::string _inEventDisable;
};

} // namespace Halberd
