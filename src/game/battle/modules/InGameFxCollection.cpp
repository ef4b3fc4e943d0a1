#include "game/battle/modules/InGameFxCollection.h"

#include "ai/runtime/world/Environment.h"
#include "game/battle/services/HB_FxService.h"
#include "game/ui/battle/AbstractInGameFxBehaviour.h"

namespace Halberd {

InGameFxCollection::InGameFxCollection(Handle<HB_FxService> fxService, Handle<Quillon::Environment> environment)
    : _fxService(fxService), _environment(environment)
{
    if (_environment) {
        _environment->paused.Bind({this, &InGameFxCollection::OnPaused});
        _environment->resumed.Bind({this, &InGameFxCollection::OnResumed});
    }
}

AbstractInGameFxBehaviour* InGameFxCollection::AddFxBehaviour(const std::string& fxPath, Quillon::Agent* sourceAgent,
                                                              Quillon::Agent* targetedAgent, float lifetime,
                                                              std::optional<Vector3> position,
                                                              const FxParameters& parameters)
{
    if (!_fxService) {
        return nullptr;
    }
    AbstractInGameFxBehaviour* effect =
        _fxService->GetInGameFxBehaviour(fxPath, sourceAgent, targetedAgent, lifetime, position, parameters);
    if (effect) {
        _effects.emplace_back(effect);
    }
    return effect;
}

void InGameFxCollection::RemoveFxBehaviour(AbstractInGameFxBehaviour& effect)
{
    const Handle<AbstractInGameFxBehaviour> handle = &effect;
    effect.Ended.Dispose();
    effect.stopped.Dispose();
    effect.Stop();
    if (_fxService) {
        _fxService->ReleaseFxBehaviour(effect);
    }
    std::erase(_effects, handle);
}

void InGameFxCollection::RemoveFxBehaviourByType(const std::string& fxPath)
{
    for (const Handle<AbstractInGameFxBehaviour>& effect : std::vector(_effects)) {
        if (effect && effect->fxPath() == fxPath) {
            RemoveFxBehaviour(*effect);
        }
    }
}

void InGameFxCollection::RemoveFxBehaviourByType(FxType fxType)
{
    if (_fxService) {
        if (const std::optional<std::string> path = _fxService->ConvertFxTypeToFxPath(fxType)) {
            RemoveFxBehaviourByType(*path);
        }
    }
}

void InGameFxCollection::RemoveFxBehaviourById(int uniqueId)
{
    if (AbstractInGameFxBehaviour* effect = GetFxBehaviourById(uniqueId)) {
        RemoveFxBehaviour(*effect);
    }
}

AbstractInGameFxBehaviour* InGameFxCollection::GetFxBehaviourByType(FxType fxType) const
{
    const std::optional<std::string> path = _fxService ? _fxService->ConvertFxTypeToFxPath(fxType) : std::nullopt;
    return path ? GetFxBehaviourByPath(*path) : nullptr;
}

AbstractInGameFxBehaviour* InGameFxCollection::GetFxBehaviourByPath(const std::string& fxPath) const
{
    for (const Handle<AbstractInGameFxBehaviour>& effect : _effects) {
        if (effect && effect->fxPath() == fxPath) {
            return effect.Get();
        }
    }
    return nullptr;
}

AbstractInGameFxBehaviour* InGameFxCollection::GetFxBehaviourById(int uniqueId) const
{
    for (const Handle<AbstractInGameFxBehaviour>& effect : _effects) {
        if (effect && effect->uniqueId() == uniqueId) {
            return effect.Get();
        }
    }
    return nullptr;
}

void InGameFxCollection::OnPaused(Quillon::Environment&)
{
    for (const Handle<AbstractInGameFxBehaviour>& effect : std::vector(_effects)) {
        if (effect) {
            effect->Pause();
        }
    }
}

void InGameFxCollection::OnResumed(Quillon::Environment&)
{
    for (const Handle<AbstractInGameFxBehaviour>& effect : std::vector(_effects)) {
        if (effect) {
            effect->Resume();
        }
    }
}

void InGameFxCollection::Clear()
{
    if (_environment) {
        _environment->paused.UnbindAll(this);
        _environment->resumed.UnbindAll(this);
    }
    for (const Handle<AbstractInGameFxBehaviour>& effect : std::vector(_effects)) {
        if (effect) {
            RemoveFxBehaviour(*effect);
        }
    }
    _effects.clear();
}

void InGameFxCollection::Dispose()
{
    Clear();
    _fxService = nullptr;
    _environment = nullptr;
}

} // namespace Halberd
