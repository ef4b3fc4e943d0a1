#pragma once

#include "base/json/Json.h"
#include "base/types/Type.h"
#include "engine/online/AttributionSdk.h"
#include "engine/web/HttpMessages.h"

#include <functional>

namespace Engine {

/// The attribution SDK of the desktop: each call goes to the attribution service at the installation's address, as
/// one JSON record {installation, op, args}, in the order made. It keeps the SDK's own rules: before the
/// initialisation and while stopped, it sends nothing but the start, a stop or a resume. The start's answer is the
/// install's attribution; the desktop is opened by no deep link.
class LoopbackAttributionSdk final : public Object, public AttributionSdk
{
    DECLARE_TYPE(LoopbackAttributionSdk, Object);

public:
    /// `serviceUrl` ends in a slash; empty, nothing is sent. `installation` names this installation to the service.
    LoopbackAttributionSdk(std::string serviceUrl, std::string installation);

    void SetMinTimeBetweenSessions(int seconds) override;
    void SetIsDebug(bool isDebug) override;
    void Init(const std::string& developerKey, const std::string& appId) override;
    void Init(const std::string& developerKey, const std::string& appId, Callbacks callbacks) override;
    void Start() override;
    void Stop(bool isStopped) override;
    void SetCustomerUserId(const std::string& userId) override;
    void SendEvent(const std::string& name, const OrderedMap<std::string, std::string>& values) override;
    void GenerateInviteLink(const OrderedMap<std::string, std::string>& customData, InviteLinkAnswer answer) override;

private:
    /// False, with a warning, before the initialisation.
    bool IsReady(std::string_view operation) const;

    /// `answered` gets the service's answer, whatever came.
    void Send(std::string_view operation, Json arguments, std::function<void(const HttpResponse&)> answered = {});

    /// The service answers the start with the install's attribution.
    void OnStarted(const HttpResponse& response);

    std::string _serviceUrl;
    std::string _installation;
    bool _isInitialized = false;
    bool _isStopped = false;
    Callbacks _callbacks;
    std::optional<std::string> _earlyCustomerUserId;
};

} // namespace Engine
