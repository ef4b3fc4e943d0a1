#pragma once

#include "base/object/Event.h"
#include "base/types/Type.h"
#include "engine/notifications/PushMessage.h"
#include "engine/web/WebRequest.h"

#include <optional>

namespace Engine {

/// The client of the push service, which the installation reaches over HTTP. It asks whether the service is there,
/// registers this installation for a token, keeps its topics, and while the game runs holds one poll for messages
/// at a time, which the service answers as soon as one comes.
///
/// On the virtual clock a poll is answered at once, so that a run repeats: it asks again every second.
class PushClient final : public Object
{
    DECLARE_TYPE(PushClient, Object);

public:
    /// Real seconds that the service may hold a poll.
    static constexpr int POLL_HOLD_SECONDS = 20;

    /// `serviceUrl` ends in a slash; empty, there is no service and nothing is asked.
    PushClient(std::string serviceUrl, std::string installation);
    ~PushClient() override;

    /// The service answered that it is there.
    bool IsAvailable() const { return _isAvailable; }

    /// Asks for a token as soon as the service is there. `tokenReceived` tells it.
    void FetchToken() { _isTokenWanted = true; }
    const std::optional<std::string>& Token() const { return _token; }

    /// Kept until the service is there.
    void Subscribe(const std::string& topic, bool isSubscribed);

    Event<const std::string&> tokenReceived;
    Event<const PushMessage&> messageReceived;

private:
    void Update();
    void Send(Ref<WebRequest> request, void (PushClient::*onAnswer)(const HttpResponse&));
    void CheckStatus();
    void Register();
    void SendTopics();
    void Poll();

    void OnStatus(const HttpResponse& response);
    void OnRegistered(const HttpResponse& response);
    void OnTopic(const HttpResponse& response);
    void OnMessages(const HttpResponse& response);

    /// Waits longer after each failure, up to a minute.
    void BackOff(std::string_view what, const HttpResponse& response);

    /// So does an answer of the wrong shape: the service is at fault, as if it had not answered.
    void BackOff(std::string_view what, std::string_view reason);

    std::string _serviceUrl;
    std::string _installation;
    bool _isAvailable = false;
    /// The service answered with another status: it stays unused for the run.
    bool _isUnavailable = false;
    bool _isTokenWanted = false;
    std::optional<std::string> _token;
    std::vector<std::pair<std::string, bool>> _pendingTopics;
    int64_t _lastSequence = 0;

    Ref<WebRequest> _underWay;
    double _nextTry = 0;
    float _backOff = 1;
};

} // namespace Engine
