#pragma once

#include "game/battle/services/observers/AbstractEnvironmentListenerService.h"

#include <functional>

namespace Halberd {

class AbstractLog;
class BattleModel;
class GameLoggerModel;
class ILogger;
class IObserver;

/// The hub of the battle's observers. It makes one of each observer class once, attaches the mandatory ones, binds
/// them to every agent of the followed world as it comes and goes, and files what the loggers among them record in the
/// battle's log, which the recap and the trees read.
class ObserverService final : public AbstractEnvironmentListenerService
{
    DECLARE_TYPE(ObserverService, AbstractEnvironmentListenerService);

public:
    /// When on, every observer is attached, not only the mandatory ones. Off in every build.
    static constexpr bool IS_USE_ALL_LOGGER_ENABLED = false;

    /// One observer of the catalogue, made at start.
    struct Entry
    {
        Ref<Object> object;
        IObserver* observer = nullptr;

        /// Null for an observer that records nothing.
        ILogger* logger = nullptr;
        const TypeInfo* type = nullptr;
        std::function<void()> dispose;
    };

    /// Every observer, in the catalogue's order, which never changes.
    const std::vector<Entry>& observers() const { return _observers; }

    /// The positions in `observers` of the attached ones, in the order of their attachment.
    const std::vector<int>& runningObserverIndexes() const { return _runningObserverIndexes; }

    /// Unbinds the attached observers from one agent, before the battle's disposal resets its modules.
    void UnbindAgent(Quillon::Agent& agent);

    /// Attach or detach the catalogue's observer of that class; a mandatory one or a class outside the catalogue is
    /// ignored.
    template <class T>
    void AttachObserver()
    {
        AttachObserverAt(IndexOf<T>());
    }

    template <class T>
    void DetachObserver()
    {
        DetachObserverAt(IndexOf<T>());
    }

    /// The position of the observer of exactly that class, or -1.
    template <class T>
    int IndexOf() const
    {
        return IndexOfType(TypeOf<T>());
    }

private:
    void Start() override;
    void ModelsReady() override;
    void Destroy() override;
    void OnEnvironmentAdded(int layerId) override;
    void OnEnvironmentRemoved(int layerId) override;
    void OnAgentAdded(Quillon::Agent& agent) override;
    void OnAgentRemoved(Quillon::Agent& agent) override;
    void OnSmartObjectAdded(Quillon::SmartObject& smartObject) override;
    void OnSmartObjectRemoved(Quillon::SmartObject& smartObject) override;
    void CreateObservers();
    void OnLoggerTriggered(const Ref<AbstractLog>& log);
    void AttachObserverAt(int index);
    void DetachObserverAt(int index);
    int IndexOfType(const TypeInfo& type) const;
    void BindEveryAgent(IObserver& observer, bool isBound);

    Handle<GameLoggerModel> _gameLoggerModel;
    Handle<BattleModel> _battleModel;
    std::vector<int> _runningObserverIndexes;
    std::vector<Entry> _observers;
};

} // namespace Halberd
