/*
 * Plays, stops and tracks effects on a soldier through a collection made in Initialize, and turns
 * the life of certain effects into signals. A play request by type is first converted into a path
 * and then goes through the virtual overload by path, so a derived module hooks in there once for
 * both forms. The ability module adds a one-time notice when an effect's visual has ended. The
 * order module compares paths with known order types and raises the matching signal on start and
 * stop. Before Initialize and after disposal there is no collection, and requests then play
 * nothing.
 */
#include "game/battle/modules/FxModules.h"

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/world/Environment.h"
#include "engine/logging/LiveLogger.h"
#include "game/battle/fx/AbstractInGameFxBehaviour.h"
#include "game/battle/fx/HB_FxService.h"

#include <fmt/format.h>

namespace Halberd {

// AbstractFxModule

void AbstractFxModule::Initialize(Quillon::Environment& environment)
{
    _environment = &environment;
    _fxCollection = New<InGameFxCollection>(_fxService, &environment);
}

AbstractInGameFxBehaviour* AbstractFxModule::PlayInGameFxBehaviour(const std::string& fxPath,
                                                                   Quillon::Agent* sourceAgent, float lifetime,
                                                                   std::optional<Vector3> position,
                                                                   const FxParameters& parameters)
{
    // Null before Initialize and after OnDispose. Callers get null then, as they also may when the
    // collection yields no effect.
    if (!_fxCollection) {
        return nullptr;
    }
    AbstractInGameFxBehaviour* effect =
        _fxCollection->AddFxBehaviour(fxPath, sourceAgent, owner.Get(), lifetime, position, parameters);
    if (effect) {
        // The member pointer names a virtual method, so OrderFxModule's override runs for its own
        // effects and can raise the order's signal.
        effect->stopped.Bind({this, &AbstractFxModule::OnFxBehaviourStopped});
    }
    return effect;
}

AbstractInGameFxBehaviour* AbstractFxModule::PlayInGameFxBehaviour(FxType fxType, Quillon::Agent* sourceAgent,
                                                                   float lifetime, std::optional<Vector3> position,
                                                                   const FxParameters& parameters)
{
    // The handle is tested on each call because the service can be gone before this module. An
    // unknown type and a missing service end the same way: a warning and null.
    const std::string* path = _fxService ? _fxService->ConvertFxTypeToFxPath(fxType) : nullptr;
    if (!path) {
        LiveLogger::LogWarning(fmt::format(
            "FX service can't convert {0} into a path. Service might be already destroyed", EnumName(fxType)));
        return nullptr;
    }
    // A virtual call: the derived overrides see effects requested by type as well.
    return PlayInGameFxBehaviour(*path, sourceAgent, lifetime, position, parameters);
}

void AbstractFxModule::StopInGameFxBehaviour(const std::string& fxPath)
{
    if (_fxCollection) {
        _fxCollection->RemoveFxBehaviourByType(fxPath);
    }
}

void AbstractFxModule::StopInGameFxBehaviour(FxType fxType)
{
    // Unlike playing, stopping a type that has no path is silent. The call by path below is
    // virtual, so an order stopped by type still raises its signal.
    const std::string* path = _fxService ? _fxService->ConvertFxTypeToFxPath(fxType) : nullptr;
    if (path) {
        StopInGameFxBehaviour(*path);
    }
}

bool AbstractFxModule::IsInGameFxBehaviourRunning(FxType fxType) const
{
    return _fxCollection && _fxCollection->GetFxBehaviourByType(fxType);
}

bool AbstractFxModule::IsInGameFxBehaviourRunning(const std::string& fxPath) const
{
    return _fxCollection && _fxCollection->GetFxBehaviourByPath(fxPath);
}

void AbstractFxModule::OnFxBehaviourStopped(int uniqueId)
{
    if (_fxCollection) {
        _fxCollection->RemoveFxBehaviourById(uniqueId);
    }
}

void AbstractFxModule::Reset()
{
    // The collection is emptied but kept, so the module can play again without another Initialize.
    AbstractModule::Reset();
    if (_fxCollection) {
        _fxCollection->Clear();
    }
}

void AbstractFxModule::OnDispose()
{
    AbstractModule::OnDispose();
    if (_fxCollection) {
        _fxCollection->Dispose();
    }
    // With these cleared, a late stop notice or request finds null and does nothing.
    _fxCollection = nullptr;
    _fxService = nullptr;
    _environment = nullptr;
}

// AbilityFxModule

AbstractInGameFxBehaviour* AbilityFxModule::PlayInGameFxBehaviour(const std::string& fxPath,
                                                                  Quillon::Agent* sourceAgent, float lifetime,
                                                                  std::optional<Vector3> position,
                                                                  const FxParameters& parameters)
{
    AbstractInGameFxBehaviour* effect =
        AbstractFxModule::PlayInGameFxBehaviour(fxPath, sourceAgent, lifetime, position, parameters);
    if (effect) {
        // Bound here, in the overload by path, so that effects started by type are covered too:
        // the overload by type ends up in this one.
        effect->Ended.Bind({this, &AbilityFxModule::OnFxBehaviourEnded});
    }
    return effect;
}

void AbilityFxModule::PlayInGameFxBehaviour(FxType fxType, Quillon::Agent& sourceAgent, float lifetime,
                                            std::optional<Vector3> position, const FxParameters& parameters)
{
    // The result is dropped because the player interface returns nothing. The qualified name picks
    // the base overload by type, which then comes back to this class's overload by path.
    AbstractFxModule::PlayInGameFxBehaviour(fxType, &sourceAgent, lifetime, position, parameters);
}

void AbilityFxModule::PlayInGameFxBehaviour(FxType fxType, Quillon::Agent& sourceAgent, float lifetime,
                                            const FxParameters& parameters)
{
    AbstractFxModule::PlayInGameFxBehaviour(fxType, &sourceAgent, lifetime, std::nullopt, parameters);
}

void AbilityFxModule::OnFxBehaviourEnded(int uniqueId)
{
    // Looked up by id, since the effect may have left the collection before its end is reported.
    // Nothing is raised then.
    AbstractInGameFxBehaviour* effect = _fxCollection ? _fxCollection->GetFxBehaviourById(uniqueId) : nullptr;
    if (!effect) {
        return;
    }
    // It runs on until it is stopped.
    effect->Ended.Unbind({this, &AbilityFxModule::OnFxBehaviourEnded});
    // A copy, because a listener may stop the effect during the signal, and the path must outlive
    // it.
    const std::string path = effect->fxPath;
    fxEnded.Execute(*this, path);
}

void AbilityFxModule::Reset()
{
    AbstractFxModule::Reset();
    fxEnded.Dispose();
}

void AbilityFxModule::OnDispose()
{
    AbstractFxModule::OnDispose();
    fxEnded.Dispose();
}

// OrderFxModule

bool OrderFxModule::IsPathOf(const std::string& fxPath, FxType type) const
{
    // A type without a path matches nothing, so without the service no order signal is raised.
    const std::string* path = _fxService ? _fxService->ConvertFxTypeToFxPath(type) : nullptr;
    return path && *path == fxPath;
}

AbstractInGameFxBehaviour* OrderFxModule::PlayInGameFxBehaviour(const std::string& fxPath, Quillon::Agent* sourceAgent,
                                                                float lifetime, std::optional<Vector3> position,
                                                                const FxParameters& parameters)
{
    // Keeps the module alive while listeners run, even if one of them drops the last other
    // reference to it.
    const Ref<OrderFxModule> keep = this;
    AbstractInGameFxBehaviour* effect =
        AbstractFxModule::PlayInGameFxBehaviour(fxPath, sourceAgent, lifetime, position, parameters);
    // The order's state counts, whether or not there was an effect to show it.
    if (IsPathOf(fxPath, FxType::ORDER_AGAIN_ACTIVATION_01)) {
        // At most one signal is raised per play. Hold has separate types for on and off:
        // ORDER_HOLD_ACTIVATION sends true and ORDER_HOLD_DESACTIVATION sends false.
        againActivated.Execute(*this, true);
    } else if (IsPathOf(fxPath, FxType::ORDER_FIRE_SUPPORT_ACTIVATION_01)) {
        fireSupportActivated.Execute(*this, true);
    } else if (IsPathOf(fxPath, FxType::ORDER_FOCUSED_DURATION_01)) {
        focusedActivated.Execute(*this, true);
    } else if (IsPathOf(fxPath, FxType::ORDER_HOLD_ACTIVATION)) {
        holdActivated.Execute(*this, true);
    } else if (IsPathOf(fxPath, FxType::ORDER_HOLD_DESACTIVATION)) {
        holdActivated.Execute(*this, false);
    } else if (IsPathOf(fxPath, FxType::ORDER_EMP_EXPLOSION)) {
        empActivated.Execute(*this, effect);
    }
    return effect;
}

void OrderFxModule::StopInGameFxBehaviour(const std::string& fxPath)
{
    AbstractFxModule::StopInGameFxBehaviour(fxPath);
    // Raised even if no effect of this path was running, matching the start, which is also
    // signalled without an effect.
    StopOrderFx(fxPath);
}

void OrderFxModule::OnFxBehaviourStopped(int uniqueId)
{
    // The path must be read before the effect is removed, as StopOrderFx needs it afterwards. A
    // second notice for the same id finds nothing and raises no second signal.
    AbstractInGameFxBehaviour* effect = _fxCollection ? _fxCollection->GetFxBehaviourById(uniqueId) : nullptr;
    if (!effect) {
        return;
    }
    const std::string path = effect->fxPath;
    _fxCollection->RemoveFxBehaviour(effect);
    StopOrderFx(path);
}

void OrderFxModule::StopOrderFx(const std::string& fxPath)
{
    // The effect that ends an order is not always the one that began it: fire support goes on with
    // its activation effect and off when its duration effect stops. Focused uses one type for
    // both.
    if (IsPathOf(fxPath, FxType::ORDER_FIRE_SUPPORT_DURATION_01)) {
        fireSupportActivated.Execute(*this, false);
    } else if (IsPathOf(fxPath, FxType::ORDER_FOCUSED_DURATION_01)) {
        focusedActivated.Execute(*this, false);
    } else if (IsPathOf(fxPath, FxType::ORDER_HOLD_COVER_DURATION)) {
        holdActivated.Execute(*this, false);
    }
}

void OrderFxModule::DisposeSignals()
{
    againActivated.Dispose();
    fireSupportActivated.Dispose();
    focusedActivated.Dispose();
    holdActivated.Dispose();
    empActivated.Dispose();
}

void OrderFxModule::Reset()
{
    AbstractFxModule::Reset();
    DisposeSignals();
}

void OrderFxModule::OnDispose()
{
    AbstractFxModule::OnDispose();
    DisposeSignals();
    // Released only here; Reset leaves the set in place.
    targetedAgents = nullptr;
}

} // namespace Halberd
