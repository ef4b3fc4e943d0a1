#pragma once

#include "base/json/Json.h"
#include "framework/core/GameAccessor.h"
#include "game/data/bridge/TesselBridge.h"

#include <optional>

namespace Vantor {
class IPopup;
}

namespace Halberd {

/// One concern of the game watched for analytics: its constructor fetches the models it reads and binds its handlers;
/// a handler that has something to report builds a fresh attribute object, stores it with SetAttributes and sends.
/// Until the tracking service has attached the send delegate, a send does nothing.
class Tracker : public Object, public GameAccessor
{
    DECLARE_TYPE(Tracker, Object);

public:
    /// The event's name, and the JSON object text of its attributes, absent with no attribute object.
    using SendDelegate = Delegate<void(const std::string&, const std::optional<std::string>&)>;

    /// Binds the state changes and the popup changes.
    Tracker();

    virtual std::string Name() const = 0;
    virtual const std::optional<Json>& Attributes() const = 0;
    virtual void SetAttributes(Json attributes) = 0;

    /// With every popup that becomes the current one.
    virtual void OnPopupChanged(IPopup& popup);

    /// After every switch of the application's state; `oldState` is null at the first.
    virtual void OnStateChanged(StateController* oldState, StateController& newState);

    /// Unbinds whatever the concrete tracker bound in its constructor.
    virtual void Dispose() = 0;

    void SetSendDelegate(SendDelegate sendDelegate) { _sendDelegate = std::move(sendDelegate); }

    /// Sends the name and the attributes as they are now.
    void Send();

    /// Unbinds the state and popup changes, then the tracker's own handlers.
    void DisposeEvent();

protected:
    /// Null before the first switch.
    static Handle<StateController> CurrentState();

    /// The model of the app framework, in the global models, the current context or its slaves.
    template <class T>
    Handle<T> GetMowdel() const
    {
        return GetTesselModel<T>(this);
    }

private:
    void OnCurrentPopupChanged(IPopup* popup);
    void OnApplicationStateChanged(StateController* oldState, StateController& newState);

    SendDelegate _sendDelegate;
};

/// A tracker that keeps its attribute object itself, which is what every concrete tracker needs.
class AttributedTracker : public Tracker
{
    DECLARE_TYPE(AttributedTracker, Tracker);

public:
    const std::optional<Json>& Attributes() const override { return _attributes; }
    void SetAttributes(Json attributes) override { _attributes = std::move(attributes); }

private:
    std::optional<Json> _attributes;
};

} // namespace Halberd
