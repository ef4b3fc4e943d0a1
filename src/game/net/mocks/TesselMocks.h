#pragma once

#include "game/net/protocol/TesselRequests.h"
#include "game/net/router/ServerMock.h"

namespace Halberd {

/// True until the forced tutorial has been completed on this device.
bool IsTutorialPlayedLocally();

void LogSkippedFirstRun(const Request& request);

/// Answers the one activity that it names.
template <class T>
class TesselPushActivityMock : public ServerMock<T>
{
    DECLARE_TYPE(TesselPushActivityMock, ServerMock<T>);

protected:
    virtual std::string_view ActivityName() const = 0;

    /// Left as it is, the activity just succeeds.
    virtual void HandleActivity(T&) {}

private:
    bool TryHandleRequest(T& request) final
    {
        if (request.activityName != ActivityName()) {
            return false;
        }
        HandleActivity(request);
        return true;
    }
};

/// Answers the pulls of one class of model.
template <class T, class Model>
class TesselPullModelMock : public ServerMock<T>
{
    DECLARE_TYPE(TesselPullModelMock, ServerMock<T>);

public:
    void Reset() override { _isFirstRunSkipped = false; }

protected:
    /// Lets the first pull of a run go to the server.
    virtual bool DisableFirstRun() const { return false; }

    /// Left as it is, the model stays as it was.
    virtual void HandlePullModel(T&, Model&) {}

private:
    bool TryHandleRequest(T& request) final
    {
        Model* model = Cast<Model>(request.targetModel.Get());
        if (!model) {
            return false;
        }
        if (DisableFirstRun() && !std::exchange(_isFirstRunSkipped, true)) {
            LogSkippedFirstRun(request);
            return false;
        }
        HandlePullModel(request, *model);
        return true;
    }

    bool _isFirstRunSkipped = false;
};

/// The forced tutorial is played without the server, which is told of it only at its end.
template <class T = TesselPushActivityRequest>
class LocalTutoPushActivityMock : public TesselPushActivityMock<T>
{
    DECLARE_TYPE(LocalTutoPushActivityMock, TesselPushActivityMock<T>);

    bool IsEnabled() const final { return IsTutorialPlayedLocally(); }
};

template <class Model>
class LocalTutoPullModelMock : public TesselPullModelMock<TesselPullModelRequest, Model>
{
    DECLARE_TYPE(LocalTutoPullModelMock, TesselPullModelMock<TesselPullModelRequest, Model>);

    bool IsEnabled() const final { return IsTutorialPlayedLocally(); }
};

} // namespace Halberd
