#pragma once

#include "game/net/client/Activity.h"
#include "game/net/router/Request.h"

namespace Halberd {

/// The base of the requests to the game server. Their raw data is the code of a soft error, or null.
class TesselRequest : public Request
{
    DECLARE_TYPE(TesselRequest, Request);

protected:
    static int CodeOf(const Json& rawData);

    /// A success that is no soft error: the one outcome after which the server has done what was asked.
    static bool IsAccepted(bool success, const Json& rawData) { return success && CodeOf(rawData) == NO_CODE; }
};

/// Posts one activity. Its callback gets (true, NO_CODE), (true, code) for a soft error, or (false, NO_CODE).
class TesselPushActivityRequest : public TesselRequest
{
    DECLARE_TYPE(TesselPushActivityRequest, TesselRequest);

public:
    explicit TesselPushActivityRequest(Activity activity, NetworkCallback resultCallback = {});

    /// What is sent, with a fresh response model if the request makes its own.
    Activity Initialize();

    std::string ToString() const override { return activityName; }

    std::string activityName;
    Json::Members params;

    /// What the answer's "response" is merged into, if anything.
    Ref<Object> networkReponseModel;
    bool isQueued = false;

    Action activitySuccess;
    Delegate<void(int code)> activityFailed;
    NetworkCallback callback;

protected:
    virtual void InitializeResponseModel() {}
    void OnCallback(bool success, const Json& rawData) override;
};

/// Fills one model from the server.
class TesselPullModelRequest : public TesselRequest
{
    DECLARE_TYPE(TesselPullModelRequest, TesselRequest);

public:
    explicit TesselPullModelRequest(Ref<Object> target, NetworkCallback resultCallback = {},
                                    bool usesIdentifier = false);

    std::string ToString() const override;

    Ref<Object> targetModel;
    Ref<Object> parentModel;
    bool useIdentifier;
    NetworkCallback callback;

protected:
    void OnCallback(bool success, const Json& rawData) override { callback(success, CodeOf(rawData)); }
};

/// Never reaches the server: in its turn it hands an object to the data layer.
class TesselInstantRequest : public TesselRequest
{
    DECLARE_TYPE(TesselInstantRequest, TesselRequest);

public:
    explicit TesselInstantRequest(Ref<Object> finalObject) : _finalObject(std::move(finalObject)) {}

protected:
    void OnCallback(bool, const Json&) override { SyncFinalObject(_finalObject); }

private:
    Ref<Object> _finalObject;
};

} // namespace Halberd
