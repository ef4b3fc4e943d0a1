#pragma once

#include "engine/scene/Component.h"

namespace Halberd {

/// A component that hears the communicator's events, enabled or not, from its registration until it is unregistered or
/// destroyed.
class Receiver : public Component
{
    DECLARE_TYPE(Receiver, Component);

public:
    /// `target` is the object that the sender named, and null for a delayed event.
    virtual void Receive(const std::string& eventName, SceneObject* target) {}
    virtual void Success() {}
    virtual void AtEachKeyPress() {}
};

/// A receiver whose event names are settings. At its start each is registered and replaced by its expanded form, so
/// Receive can compare with them as they stand. An empty setting never matches.
class WiredReceiver : public Receiver
{
    DECLARE_TYPE(WiredReceiver, Receiver);

public:
    static void Describe(TypeBuilder<WiredReceiver>& type);

    virtual void Stop();

protected:
    using Settings = std::vector<std::string*>;

    /// In the order of registration. They must stay where they are from the start on.
    virtual Settings EventSettings() = 0;

    void OnStart() override;
    void Listen(std::string& setting);
    SceneObject& OrOwner(Handle<SceneObject> object) const { return object ? *object : Owner(); }

    /// The same setting of each entry.
    template <class Entry>
    static Settings SettingsOf(std::vector<Entry>& entries, std::initializer_list<std::string Entry::*> members)
    {
        Settings settings;
        for (Entry& entry : entries) {
            for (std::string Entry::* member : members) {
                settings.push_back(&(entry.*member));
            }
        }
        return settings;
    }
};

} // namespace Halberd
