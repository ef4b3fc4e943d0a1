#pragma once

#include "base/signals/Signal.h"
#include "base/types/Type.h"
#include "game/data/tutorial/TutorialConfigV2.h"

namespace Halberd {

enum class TutorialRuntimeChainState : int32_t
{
    Disabled = 0,
    WaitingPrereq = 1,
    WaitingAll = 2,
    Ready = 3,
    Running = 4,
    Completed = 5,
};
ENUM_NAMES(TutorialRuntimeChainState, Disabled, WaitingPrereq, WaitingAll, Ready, Running, Completed)

/// A tutorial chain as the models hold it: its configuration, how far it has come, and the steps of its life that the
/// tutorial drives. The tutorial's TutorialRuntimeChain, which arms the triggers and runs the actions, is the one kind.
class TutorialChain : public Object
{
    DECLARE_TYPE(TutorialChain, Object);

public:
    uint32_t ChainId() const { return _config->chainId; }
    const std::string& ChainReference() const { return _config->chainReference; }
    const TutorialConfigV2& Config() const { return *_config; }
    const Ref<TutorialConfigV2>& SharedConfig() const { return _config; }
    TutorialRuntimeChainState State() const { return _state; }

    /// Builds the triggers, actions and conditions afresh and arms the chain.
    virtual void Init() = 0;
    virtual void SetRunning() = 0;

    /// Records the completion and moves the chain on.
    virtual void MarkAsComplete() = 0;

    /// Turns the chain off until the next Init.
    virtual void Destroy() = 0;

    virtual bool IsCompletionInProcess() const = 0;

    /// With the chain's id, the previous state and the new one.
    Signal<uint32_t, TutorialRuntimeChainState, TutorialRuntimeChainState> onStateChanged;

protected:
    explicit TutorialChain(Ref<TutorialConfigV2> config) : _config(std::move(config)) {}

    const Ref<TutorialConfigV2> _config;
    TutorialRuntimeChainState _state = TutorialRuntimeChainState::Disabled;
};

} // namespace Halberd
