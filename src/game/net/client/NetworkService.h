#pragma once

#include "base/signals/Signal.h"
#include "base/tasks/Task.h"
#include "engine/web/WebRequest.h"
#include "framework/tessel/AbstractService.h"
#include "game/data/device/GameServerEndpoint.h"
#include "game/net/ObjectSynchronizer.h"
#include "game/net/client/ResponseInfo.h"

#include <deque>

namespace Halberd {

/// The game server's client. It logs in, posts signed activities and pulls models, one request at a time, and merges
/// each answer into its model. Every request is called back exactly once, in a frame update, after the signal that
/// tells how it failed. A battle's result stays on the device until the server has answered it: after the next login
/// it is sent again, before anything else, and the login is then asked again for the player's state that follows.
class NetworkService final : public Tessel::AbstractService
{
    DECLARE_TYPE(NetworkService, Tessel::AbstractService);

public:
    /// Attempts in a row without any answer, after which there is no further resend.
    static constexpr int CONNECTION_RETRIES = 3;

    /// Real seconds before a request that got no answer is sent again.
    static constexpr float DELAY_RETRY = 1.5f;

    /// Logs in to the server that the environment file names.
    void Init(Ref<Object> initModel, std::string guid);

    /// Logs in. Without a synchronizer, answers are merged as they are.
    void Init(Ref<Object> initModel, std::string guid, GameServerEndpoint endpoint, bool verbose,
              Ref<ObjectSynchronizer> objectSynchronizer);

    /// True once the login has succeeded.
    bool IsInit() const { return _isInit; }

    /// `callback`, when given, replaces the activity's own.
    void PushActivity(Activity activity, NetworkCallback callback = {});

    /// The path comes from the SyncModel marks of the two classes. `parentModel` may be null.
    void PullModel(Ref<Object> model, const Object* parentModel, NetworkCallback callback, bool useIdentifier);

    /// Gives the last request that failed for good another try, as it was.
    void Resend();

    /// The outcome of the login.
    Signal<bool, int> connected;

    Signal<const ResponseInfo&> pullDenied;
    Signal<const ResponseInfo&> activityDenied;
    Signal<const ResponseInfo&> lowConnection;
    Signal<const ResponseInfo&> connectionLost;

    /// A request that was resent after a low connection has been answered.
    Signal<const ResponseInfo&> connectionBack;
    Signal<const ResponseInfo&> networkError;
    Signal<const ResponseInfo&> customError;
    Signal<const ResponseInfo&> maintenance;
    Signal<const ResponseInfo&> softException;

private:
    struct Exchange
    {
        Ref<WebRequest> request;
        Ref<Object> model;
        NetworkCallback callback;
        bool isSigned = false;

        /// Of an activity that the device keeps until it is answered.
        std::string keptId;
    };

    enum class Verdict
    {
        SUCCESS,
        FAILURE,
        RESENT
    };

    using ResultSignal = Signal<const ResponseInfo&> NetworkService::*;

    void Update() override;
    void Destroy() override;

    void InitEnv();
    void ConnectCallback(bool success, int code);

    /// Sends what the device kept unanswered, then logs in again. False when nothing was kept.
    bool ResendKept();

    void Enqueue(Exchange exchange);
    void SendNext();
    void Sign(HttpMessage& message) const;

    void RequestCallback();
    void Finish(bool success, int code);
    Verdict CheckSuccess(ResponseInfo& info, const Json& body);
    Verdict CheckAnswer(ResponseInfo& info, const Json& body);
    Verdict CheckAcceptedAnswer(ResponseInfo& info, const Json& body);
    Verdict Fail(ResponseInfo& info, ResponseResult result, ResultSignal signal);
    bool RetrySend(ResponseInfo& info, float delay);
    Task<> SendAgainAfter(float delay);

    void Announce(ResponseInfo& info, ResponseResult result, ResultSignal signal);
    void PostCallback(const Exchange& exchange, bool success, int code);

    Ref<ObjectSynchronizer> _objectSynchronizer = New<ObjectSynchronizer>();

    /// Signals and callbacks wait here until the client is in a state to be called from them.
    std::deque<Action> _pendingActions;
    std::deque<Exchange> _requestQueue;
    std::optional<Exchange> _currentRequest;
    std::optional<Exchange> _failedRequest;
    std::string _token;
    int _retryCounter = 0;
    bool _isWaitingToResend = false;
    Activity _login;

    /// The login under way follows the resending of the kept activities.
    bool _isLoggingInAgain = false;
    bool _isInit = false;
    bool _verbose = false;
};

} // namespace Halberd
