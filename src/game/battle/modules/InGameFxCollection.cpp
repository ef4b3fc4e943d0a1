/*
 * Keeps the list of effects obtained from the effect service and passes the environment's pause
 * and resume signals on to them. Effects enter through AddFxBehaviour, and removal by path, type
 * or id ends in RemoveFxBehaviour, which silences, stops, releases and unlists one effect. List
 * entries are handles that are tested before use, so a null entry is skipped rather than called.
 * Dispose empties the list before it drops the service, because the release needs it.
 */
#include "game/battle/modules/InGameFxCollection.h"

#include "ai/runtime/world/Environment.h"
#include "game/battle/fx/AbstractInGameFxBehaviour.h"
#include "game/battle/fx/HB_FxService.h"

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
    // A null result is handed back but not listed, so Count covers just what the service supplied.
    if (effect) {
        _effects.emplace_back(effect);
    }
    return effect;
}

AbstractInGameFxBehaviour* InGameFxCollection::RemoveFxBehaviour(AbstractInGameFxBehaviour* effect)
{
    if (!effect) {
        return nullptr;
    }
    // Taken while the effect is still in use here, as the erase at the end compares the list's
    // entries with it.
    const Handle<AbstractInGameFxBehaviour> handle = effect;
    // Listeners are dropped before Stop, so whatever Stop raises on these two signals reaches
    // nobody.
    effect->Ended.Dispose();
    effect->stopped.Dispose();
    effect->Stop();
    if (_fxService) {
        _fxService->ReleaseFxBehaviour(*effect);
    }
    // Erases each equal entry, so an effect that was listed twice leaves completely. One that was
    // not listed has still been stopped and released above.
    std::erase(_effects, handle);
    return effect;
}

std::vector<Handle<AbstractInGameFxBehaviour>> InGameFxCollection::RemoveFxBehaviourByType(const std::string& fxPath)
{
    std::vector<Handle<AbstractInGameFxBehaviour>> removed;
    // Matches are gathered first, because RemoveFxBehaviour erases from `_effects` and would
    // invalidate this loop's iterators.
    for (const Handle<AbstractInGameFxBehaviour>& effect : _effects) {
        if (effect && effect->fxPath == fxPath) {
            removed.push_back(effect);
        }
    }
    for (const Handle<AbstractInGameFxBehaviour>& effect : removed) {
        RemoveFxBehaviour(effect.Get());
    }
    return removed;
}

std::vector<Handle<AbstractInGameFxBehaviour>> InGameFxCollection::RemoveFxBehaviourByType(FxType fxType)
{
    const std::string* path = _fxService ? _fxService->ConvertFxTypeToFxPath(fxType) : nullptr;
    return path ? RemoveFxBehaviourByType(*path) : std::vector<Handle<AbstractInGameFxBehaviour>>();
}

AbstractInGameFxBehaviour* InGameFxCollection::RemoveFxBehaviourById(int uniqueId)
{
    // An unknown id gives null, which RemoveFxBehaviour passes straight back.
    return RemoveFxBehaviour(GetFxBehaviourById(uniqueId));
}

AbstractInGameFxBehaviour* InGameFxCollection::GetFxBehaviourByType(FxType fxType) const
{
    const std::string* path = _fxService ? _fxService->ConvertFxTypeToFxPath(fxType) : nullptr;
    return path ? GetFxBehaviourByPath(*path) : nullptr;
}

AbstractInGameFxBehaviour* InGameFxCollection::GetFxBehaviourByPath(const std::string& fxPath) const
{
    for (const Handle<AbstractInGameFxBehaviour>& effect : _effects) {
        if (effect && effect->fxPath == fxPath) {
            return effect.Get();
        }
    }
    return nullptr;
}

AbstractInGameFxBehaviour* InGameFxCollection::GetFxBehaviourById(int uniqueId) const
{
    for (const Handle<AbstractInGameFxBehaviour>& effect : _effects) {
        if (effect && effect->uniqueId == uniqueId) {
            return effect.Get();
        }
    }
    return nullptr;
}

void InGameFxCollection::OnPaused(Quillon::Environment&)
{
    // Walks a copy, so that an effect added or removed in the course of a Pause call cannot
    // invalidate the loop.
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
    // The world's signals stay bound: a cleared collection is reused, and its next effects must still pause.
    while (!_effects.empty()) {
        // A null entry has to be erased here, since RemoveFxBehaviour returns at once on null and
        // the loop would never end.
        const Handle<AbstractInGameFxBehaviour> first = _effects.front();
        if (first) {
            RemoveFxBehaviour(first.Get());
        } else {
            _effects.erase(_effects.begin());
        }
    }
}

void InGameFxCollection::Dispose()
{
    Clear();
    if (_environment) {
        _environment->paused.UnbindAll(this);
        _environment->resumed.UnbindAll(this);
    }
    _fxService = nullptr;
    _environment = nullptr;
}

} // namespace Halberd
