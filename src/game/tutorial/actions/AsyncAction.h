#pragma once

#include "base/object/Delegate.h"
#include "base/types/Type.h"
#include "game/data/tutorial/TutorialConfigV2.h"

namespace Halberd {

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
