#pragma once

#include "base/log/Console.h"
#include "game/battle/services/observers/AbstractEnvironmentListenerService.h"

#include <atomic>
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

    /// When on, the battle's log is written to a file in the profile's debug folder at each error, at the end of a
    /// battle won or lost, and on Left Control + S. Off in every build.
    static constexpr bool IS_DUMP_GAME_LOGGER_ENABLED = false;

    /// The names of the dumps.
    static constexpr char MANUAL_DUMP[] = "manual";
    static constexpr char COMPLETED_DUMP[] = "completed";
    static constexpr char ERRORS_DUMP[] = "catched_errors";

    /// The name of a dump made outside a battle, which has no template to name it after.
    static constexpr char NO_TEMPLATE[] = "NoTemplate";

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

    /// Writes the battle's log to "<template>_<name>_<hour>_<minute>.json" in the debug folder, replacing a file of
    /// that name, and returns its path. A file that cannot be written is a warning, and an empty path.
    std::string DumpLogs(std::string_view name);

    /// Writes the text to "excellExport_<hour>_<minute>.csv" in the debug folder and returns its path, or an empty
    /// path with a warning.
    std::string ToCSV(std::string_view data);

    /// What the dump switch turns on when the models are ready: a dump at each error and at the battle's end.
    void EnableDumps();

    /// What the dump switch runs at each update: the dump of an error heard since the last one, and the manual dump.
    void UpdateDumps();

    /// Adds the agent to the current replay model, once. Nothing while no viewer has loaded a model.
    void RecordAgent(Quillon::Agent& agent);

    /// The position of the observer of exactly that class, or -1.
    template <class T>
    int IndexOf() const
    {
        return IndexOfType(TypeOf<T>());
    }

private:
    /// Hears the console on whichever thread writes, and only notes that an error came: the dump is written by the
    /// next update, on the main thread, where the log is not being written to.
    class ErrorListener final : public ConsoleListener
    {
    public:
        void OnLine(LogChannel channel, std::string_view text, std::string_view stackTrace) override;

        std::atomic<bool> hasError = false;
    };

    void Start() override;
    void Update() override;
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
    void OnBattlePreGameOver(bool success);
    void ReleaseRecordedAgent(const Quillon::Agent& agent);
    std::string WriteDebugFile(const std::string& fileName, std::string_view text);

    Handle<GameLoggerModel> _gameLoggerModel;
    Handle<BattleModel> _battleModel;
    std::vector<int> _runningObserverIndexes;
    std::vector<Entry> _observers;
    ErrorListener _errorListener;
    bool _isListeningForErrors = false;
};

} // namespace Halberd
