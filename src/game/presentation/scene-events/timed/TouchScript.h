#pragma once

#include "game/presentation/communicator/Receiver.h"

namespace Halberd {

/// Lets the pointer press and drag an object of the world that has a collider. Let go, it returns to where it began,
/// or stays for good on a snap zone that an event has named.
class TouchScript final : public WiredReceiver
{
    DECLARE_TYPE(TouchScript, WiredReceiver);

public:
    static void Describe(TypeBuilder<TouchScript>& type);

    void Receive(const std::string& eventName, SceneObject* target) override;

private:
    void OnStart() override;
    void OnUpdate() override;
    Settings EventSettings() override;

    bool CanTouch() const;
    void Press();
    void Drag();
    void Release();

    Handle<SceneObject> _targetObject;
    bool _isSelected = false;
    bool _isMoving = false;
    bool _canMove = false;
    /// A snap zone is set.
    bool _isValide = false;
    Vector3 _posZone;
    Vector3 _posInit;
    std::string _inActivateEvent;
    std::string _inDesactivateEvent;
    std::string _inStartEvent;
    std::string _inStopEvent;
    std::vector<std::string> _outPusheds;
    std::vector<std::string> _outReleaseds;
    std::vector<std::string> _outMoveds;
    std::vector<std::string> _outUnmoveds;
    std::string _inActiveSnap;
    std::string _inDesactiveSnap;
    bool _isStarted = false;
    bool _wasPressedOnOwnCollider = false;
};

} // namespace Halberd
