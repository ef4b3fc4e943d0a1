#pragma once

#include "base/object/Delegate.h"
#include "base/signals/Signal.h"
#include "base/tasks/Task.h"
#include "base/types/Type.h"
#include "game/data/tutorial/TutorialConfigV2.h"

namespace Halberd {

class NetworkService;
struct ResponseInfo;

/// What a chain does once its last step is over. Each action reports once, by `success` or by `fail`. The logic of an
/// action type is the class named after the type with "Logic" behind it.
class AsyncAction : public Object
{
    DECLARE_TYPE(AsyncAction, Object);

public:
    /// A type without a logic gets one that succeeds at once.
    static Ref<AsyncAction> Construct(const TutorialActionConfig& record);

    const TutorialActionConfig& Config() const { return _config; }

    virtual void Proceed(Action success, Action fail) = 0;

private:
    TutorialActionConfig _config;
};

/// An action that is done when Proceed returns, and then reports success.
class SyncAction : public AsyncAction
{
    DECLARE_TYPE(SyncAction, AsyncAction);

public:
    void Proceed(Action success, Action fail) final;

protected:
    virtual void Proceed() = 0;
};

/// An action that waits for something that the player does on a screen. Its logic binds in OnInitialize and calls
/// ReportSuccess; the bindings go on the frame after.
class EventDependentAction : public AsyncAction
{
    DECLARE_TYPE(EventDependentAction, AsyncAction);

public:
    void Proceed(Action success, Action fail) final;

protected:
    virtual void OnInitialize() = 0;
    virtual void OnClear() = 0;

    void ReportSuccess();

private:
    Task<> WaitForSuccess();

    /// Never reset, so the action reports once in its life.
    bool _succeeded = false;
    Action _successCallback;
    Action _failCallback;
};

/// An action that waits for an answer of the server, and fails when a request fails for want of a connection,
/// whichever request that is.
class NetworkDependentAction : public AsyncAction
{
    DECLARE_TYPE(NetworkDependentAction, AsyncAction);

public:
    void Proceed(Action success, Action fail) final;

protected:
    virtual void Init() = 0;
    virtual void Clear() = 0;

    virtual void ReportSuccess();

private:
    void OnNetworkIssue(const ResponseInfo& response);
    void UnbindNetwork();

    Action _successCallback;
    Action _failCallback;
    Handle<NetworkService> _networkService;
};

/// Waits for a signal of soldier ids to name the soldier of the record's value.
class SoldierAction : public NetworkDependentAction
{
    DECLARE_TYPE(SoldierAction, NetworkDependentAction);

protected:
    void Init() override;
    void Clear() override;

    /// The signal that ends the action.
    virtual Signal<uint32_t>& ActionCompleteSignal() = 0;

    void OnSoldier(uint32_t soldierId);
};

/// The logic of an action type that has none.
class TutorialRuntimeActionMock final : public SyncAction
{
    DECLARE_TYPE(TutorialRuntimeActionMock, SyncAction);

private:
    void Proceed() override {}
};

/// Marks the chain whose id is the record's value as complete.
class MarkChainAsCompletedLogic final : public SyncAction
{
    DECLARE_TYPE(MarkChainAsCompletedLogic, SyncAction);

private:
    void Proceed() override;
};

/// Has the tutorial's progress saved, with the application state.
class SaveTutorialProgressionLogic final : public SyncAction
{
    DECLARE_TYPE(SaveTutorialProgressionLogic, SyncAction);

private:
    void Proceed() override;
};

} // namespace Halberd
