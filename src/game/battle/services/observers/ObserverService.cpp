#include "game/battle/services/observers/ObserverService.h"

#include "ai/runtime/smart-objects/SmartObject.h"
#include "ai/runtime/world/Environment.h"
#include "ai/runtime/world/Team.h"
#include "game/battle/observers/AbilityLogger.h"
#include "game/battle/observers/AgainOrderPrerequisite.h"
#include "game/battle/observers/BuffLogger.h"
#include "game/battle/observers/HealthLogger.h"
#include "game/battle/observers/OrderLogger.h"
#include "game/battle/observers/SoldierConfigLogger.h"
#include "game/battle/observers/StatusLogger.h"
#include "game/battle/observers/TargetLogger.h"
#include "game/data/battle-logs/GameLoggerModel.h"
#include "game/data/battle/BattleModel.h"

namespace Halberd {

namespace {

template <class T>
ObserverService::Entry MakeEntry()
{
    const Ref<T> observer = New<T>();
    ObserverService::Entry entry{.object = observer, .observer = observer.Get(), .type = &TypeOf<T>()};
    if constexpr (std::is_base_of_v<ILogger, T>) {
        entry.logger = observer.Get();
    }
    entry.dispose = [observer = Handle<T>(observer)] {
        if (observer) {
            observer->Dispose();
        }
    };
    return entry;
}

} // namespace

void ObserverService::UnbindAgent(Quillon::Agent& agent)
{
    for (const int index : _runningObserverIndexes) {
        _observers[index].observer->UnbindEntity(agent);
    }
}

void ObserverService::Start()
{
    _gameLoggerModel = GetTesselModel<GameLoggerModel>(this);
    _battleModel = WaitModel<BattleModel>();
    CreateObservers();
    AbstractEnvironmentListenerService::Start();
}

void ObserverService::CreateObservers()
{
    // The catalogue, in its order.
    _observers = {
        MakeEntry<AbilityLogger>(),       MakeEntry<BuffLogger>(),
        MakeEntry<HealthLogger>(),        MakeEntry<OrderLogger>(),
        MakeEntry<SoldierConfigLogger>(), MakeEntry<StatusLogger>(),
        MakeEntry<TargetLogger>(),        MakeEntry<AgainOrderPrerequisite>(),
    };
    for (int index = 0; index < static_cast<int>(_observers.size()); ++index) {
        IObserver& observer = *_observers[index].observer;
        if (IS_USE_ALL_LOGGER_ENABLED || observer.isMandatory()) {
            _runningObserverIndexes.push_back(index);
            observer.isAttached(true);
        }
    }
}

void ObserverService::ModelsReady()
{
    for (const Entry& entry : _observers) {
        entry.observer->OnModelsReady();
    }
}

void ObserverService::Destroy()
{
    AbstractEnvironmentListenerService::Destroy();
    for (const Entry& entry : _observers) {
        entry.dispose();
    }
}

void ObserverService::OnEnvironmentAdded(int layerId)
{
    AbstractEnvironmentListenerService::OnEnvironmentAdded(layerId);
    for (const Entry& entry : _observers) {
        if (entry.logger) {
            entry.logger->signalTriggered.SetBound({this, &ObserverService::OnLoggerTriggered}, true);
            entry.logger->BindEnvironment();
        }
    }
}

void ObserverService::OnEnvironmentRemoved(int layerId)
{
    AbstractEnvironmentListenerService::OnEnvironmentRemoved(layerId);
    for (const Entry& entry : _observers) {
        if (entry.logger) {
            entry.logger->UnbindEnvironment();
            entry.logger->signalTriggered.Unbind({this, &ObserverService::OnLoggerTriggered});
            entry.dispose();
        }
    }
}

// Each observer is handed every entity, and turns away those of a kind that it does not watch.

void ObserverService::OnAgentAdded(Quillon::Agent& agent)
{
    for (const int index : _runningObserverIndexes) {
        _observers[index].observer->BindEntity(agent);
    }
}

void ObserverService::OnAgentRemoved(Quillon::Agent& agent)
{
    UnbindAgent(agent);
}

void ObserverService::OnSmartObjectAdded(Quillon::SmartObject& smartObject)
{
    for (const int index : _runningObserverIndexes) {
        _observers[index].observer->BindEntity(smartObject);
    }
}

void ObserverService::OnSmartObjectRemoved(Quillon::SmartObject& smartObject)
{
    for (const int index : _runningObserverIndexes) {
        _observers[index].observer->UnbindEntity(smartObject);
    }
}

void ObserverService::OnLoggerTriggered(const Ref<AbstractLog>& log)
{
    if (_gameLoggerModel) {
        _gameLoggerModel->data.AddEntry(log);
    }
}

void ObserverService::AttachObserverAt(int index)
{
    if (index < 0 || _observers[index].observer->isMandatory()) {
        return;
    }
    _runningObserverIndexes.push_back(index);
    IObserver& observer = *_observers[index].observer;
    BindEveryAgent(observer, true);
    observer.isAttached(true);
}

void ObserverService::DetachObserverAt(int index)
{
    if (index < 0 || _observers[index].observer->isMandatory()) {
        return;
    }
    const Entry& entry = _observers[index];
    BindEveryAgent(*entry.observer, false);
    if (entry.logger && _gameLoggerModel) {
        const std::vector<int> masks = entry.logger->masks();
        _gameLoggerModel->data.ClearClassEntriesList(masks);
    }
    if (const auto found = std::ranges::find(_runningObserverIndexes, index); found != _runningObserverIndexes.end()) {
        _runningObserverIndexes.erase(found);
    }
    entry.observer->isAttached(false);
}

int ObserverService::IndexOfType(const TypeInfo& type) const
{
    for (int index = 0; index < static_cast<int>(_observers.size()); ++index) {
        if (_observers[index].type == &type) {
            return index;
        }
    }
    return -1;
}

void ObserverService::BindEveryAgent(IObserver& observer, bool isBound)
{
    if (!environment()) {
        return;
    }
    for (const Ref<Quillon::Team>& team : environment()->Teams()) {
        const Quillon::AgentList agents = team->Agents();
        for (const Ref<Quillon::Agent>& agent : agents) {
            if (isBound) {
                observer.BindEntity(*agent);
            } else {
                observer.UnbindEntity(*agent);
            }
        }
    }
}

} // namespace Halberd
