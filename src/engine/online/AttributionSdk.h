#pragma once

#include "base/containers/OrderedMap.h"
#include "base/object/Delegate.h"

#include <string>

namespace Engine {

/// The outside attribution service's SDK, as Global<AttributionSdk>(): it learns of the player's marketing milestones.
/// Calls are made on the main thread, in the order the service expects: the time between sessions, the
/// initialisation, the start, and then stops and resumes, the customer id and events.
class AttributionSdk
{
public:
    virtual ~AttributionSdk() = default;

    /// Where the SDK tells, on the main thread, how the install was attributed and which deep link opened the game.
    /// Each takes the service's record as JSON text, or what went wrong.
    struct Callbacks
    {
        Delegate<void(const std::string&)> onConversionDataSuccess;
        Delegate<void(const std::string&)> onConversionDataFail;
        Delegate<void(const std::string&)> onAppOpenAttribution;
        Delegate<void(const std::string&)> onAppOpenAttributionFailure;
    };

    /// The answer to an invitation link: true and the link, or false and what went wrong.
    using InviteLinkAnswer = Delegate<void(bool success, const std::string& linkOrError)>;

    virtual void SetMinTimeBetweenSessions(int seconds) = 0;

    /// The SDK's own log, for development builds.
    virtual void SetIsDebug(bool isDebug) = 0;

    virtual void Init(const std::string& developerKey, const std::string& appId) = 0;
    virtual void Init(const std::string& developerKey, const std::string& appId, Callbacks callbacks) = 0;
    virtual void Start() = 0;

    /// True stops it: until it runs again, nothing is sent, neither events nor the customer id.
    virtual void Stop(bool isStopped) = 0;

    virtual void SetCustomerUserId(const std::string& userId) = 0;
    virtual void SendEvent(const std::string& name, const OrderedMap<std::string, std::string>& values) = 0;

    /// Asks for a link that invites another player, carrying `customData`.
    virtual void GenerateInviteLink(const OrderedMap<std::string, std::string>& customData,
                                    InviteLinkAnswer answer) = 0;
};

} // namespace Engine
