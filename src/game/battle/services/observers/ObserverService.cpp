/*
 * Builds a fixed catalogue of observers and passes the followed world's agents and smart objects
 * to those that are attached. _observers holds the catalogue and _runningObserverIndexes holds
 * positions in it, so the catalogue's order must not change once it is built. Loggers among the
 * observers report through signalTriggered, and OnLoggerTriggered files each log in the
 * GameLoggerModel. The same hub can write that log to a debug file and keeps the replay's recorded
 * agents in step with the world.
 */
#include "game/battle/services/observers/ObserverService.h"

#include "ai/runtime/smart-objects/SmartObject.h"
#include "ai/runtime/world/Environment.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "ai/runtime/world/Team.h"
#include "base/files/Files.h"
#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "game/battle/observers/AbilityLogger.h"
#include "game/battle/observers/AgainOrderPrerequisite.h"
#include "game/battle/observers/BuffLogger.h"
#include "game/battle/observers/HealthLogger.h"
#include "game/battle/observers/OrderLogger.h"
#include "game/battle/observers/SoldierConfigLogger.h"
#include "game/battle/observers/StatusLogger.h"
#include "game/battle/observers/TargetLogger.h"
#include "game/battle/replay/AgentReplay.h"
#include "game/battle/replay/ReplayApplication.h"
#include "game/data/battle-config/BattleConfig.h"
#include "game/data/battle-logs/GameLoggerModel.h"
#include "game/data/battle-logs/LogWriter.h"
#include "game/data/battle/BattleModel.h"
#include "game/helpers/logs/FileLog.h"
#include "game/helpers/paths/ConfigHelper.h"

#include <fmt/format.h>

namespace Halberd {

namespace {

// Builds the catalogue entry while the concrete class is still known. The object field is the
// owning reference; observer and logger are plain pointers to the same instance, so they are good
// only as long as object is held. The logger pointer is filled at compile time for classes that
// derive from ILogger and stays null for the others.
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
    // Has to come before the base Start, which may take a world at once and hand its agents to the
    // observers.
    CreateObservers();
    AbstractEnvironmentListenerService::Start();
}

void ObserverService::ErrorListener::OnLine(LogChannel channel, std::string_view, std::string_view)
{
    // An exception is not an error here: only ERROR lines dump.
    if (channel == LogChannel::ERROR) {
        hasError = true;
    }
}

void ObserverService::Update()
{
    if constexpr (IS_DUMP_GAME_LOGGER_ENABLED) {
        UpdateDumps();
    }
}

// Can be called again without registering the console listener twice, since _isListeningForErrors
// records the registration for Destroy to undo.
void ObserverService::EnableDumps()
{
    if (!_isListeningForErrors) {
        Console::AddListener(_errorListener);
        _isListeningForErrors = true;
    }
    if (_battleModel) {
        _battleModel->preGameOver.SetBound({this, &ObserverService::OnBattlePreGameOver}, true);
    }
}

void ObserverService::UpdateDumps()
{
    // Reading and clearing the flag in one atomic step keeps an error that another thread reports
    // in between. Several errors between two updates give a single dump.
    if (_errorListener.hasError.exchange(false)) {
        DumpLogs(ERRORS_DUMP);
    }
    const Input& input = Global<Input>();
    if (input.WasPressed(Key::S) && input.IsHeld(Key::LEFT_CONTROL)) {
        DumpLogs(MANUAL_DUMP);
    }
}

void ObserverService::OnBattlePreGameOver(bool)
{
    DumpLogs(COMPLETED_DUMP);
}

// Without a battle or a config the name starts with NO_TEMPLATE, and without a logger model the
// file is written empty. Hour and minute are not padded: a manual dump at 09:05 outside a battle
// is "NoTemplate_manual_9_5.json".
std::string ObserverService::DumpLogs(std::string_view name)
{
    const Ref<BattleConfig> config = _battleModel ? _battleModel->CurrentConfig() : nullptr;
    const std::string templateName = config ? config->templateSceneName : NO_TEMPLATE;
    const DateTime now = Time::LocalNow();
    const std::string fileName = fmt::format("{}_{}_{}_{}.json", templateName, name, now.Hour(), now.Minute());
    const std::string text = _gameLoggerModel ? LogWriter::Serialize(_gameLoggerModel->data) : std::string();
    return WriteDebugFile(fileName, text);
}

std::string ObserverService::ToCSV(std::string_view data)
{
    const DateTime now = Time::LocalNow();
    return WriteDebugFile(fmt::format("excellExport_{}_{}.csv", now.Hour(), now.Minute()), data);
}

std::string ObserverService::WriteDebugFile(const std::string& fileName, std::string_view text)
{
    const std::string path = ConfigHelper::DebugPath() + fileName;
    try {
        // A failure is reported as a warning, which ErrorListener ignores. Reported as an error,
        // it would raise the flag again and ask for another dump at the next update.
        Files::Write(path, text);
    } catch (const std::exception& exception) {
        // The dump runs from the frame and from the battle's end: a full disk must not stop either.
        Console::Warning("[ObserverService] No dump: " + Console::Describe(exception));
        return {};
    }
    return path;
}

void ObserverService::RecordAgent(Quillon::Agent& agent)
{
    // Read at each agent: a viewer may load or replace the model at any time.
    const Ref<IReplay> replay = ReplayApplication::instance().replay();
    // The id is derived from the agent's own id, so an agent reported again finds its entity and
    // is not added twice.
    if (replay && !replay->Exist(AgentReplayableEntity::GetAgentReplayId(agent.id))) {
        replay->AddEntity(agent);
    }
}

// Finds the entity by the same id that RecordAgent checks. With no replay loaded, or an agent that
// was never recorded, there is nothing to release.
void ObserverService::ReleaseRecordedAgent(const Quillon::Agent& agent)
{
    const Ref<IReplay> replay = ReplayApplication::instance().replay();
    const Ref<IReplayableEntity> entity =
        replay ? replay->EntityWithId(AgentReplayableEntity::GetAgentReplayId(agent.id)) : nullptr;
    if (auto* agentEntity = Cast<AgentReplayableEntity>(entity)) {
        agentEntity->UnbindModules();
    }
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
    // Attaching here only notes the position and sets the flag. No agent is bound yet, because the
    // base Start takes the world afterwards and OnAgentAdded then reaches these observers. The
    // rest of the catalogue stays idle until AttachObserver is called.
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
    if constexpr (IS_DUMP_GAME_LOGGER_ENABLED) {
        EnableDumps();
    }
    // Goes to the whole catalogue, attached or not, so an observer attached later has had this
    // call too.
    for (const Entry& entry : _observers) {
        entry.observer->OnModelsReady();
    }
}

void ObserverService::Destroy()
{
    if (_isListeningForErrors) {
        Console::RemoveListener(_errorListener);
        _isListeningForErrors = false;
    }
    if (_battleModel) {
        _battleModel->preGameOver.Unbind({this, &ObserverService::OnBattlePreGameOver});
    }
    // The base lets go of the world first, through the OnEnvironmentRemoved override below, so
    // observers are unbound before they are disposed. That override already disposes the loggers
    // when a world is followed, so their Dispose has to bear a second call.
    AbstractEnvironmentListenerService::Destroy();
    for (const Entry& entry : _observers) {
        entry.dispose();
    }
}

void ObserverService::OnEnvironmentAdded(int layerId)
{
    // A new battle's world starts a new recording; the last one can be looked at until then.
    if constexpr (IS_REPLAY_ENABLED) {
        // The reset comes before the base call, because that call reports the agents already in
        // the world and OnAgentAdded records them; a later reset would discard them. It is skipped
        // while a world is still followed.
        if (!environment() && Quillon::EnvironmentManager::Instance().GetEnvironment(0)) {
            ReplayApplication::Reset();
        }
    }
    AbstractEnvironmentListenerService::OnEnvironmentAdded(layerId);
    // Loggers are tied to the world whether or not they are attached; attachment only decides who
    // receives the entities.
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
            // Loggers are disposed at the end of each world, but their entries stay in the
            // catalogue and are bound again when the next world comes. Observers that are not
            // loggers are disposed in Destroy.
            entry.dispose();
        }
    }
}

// Each observer is handed every entity, and turns away those of a kind that it does not watch.

void ObserverService::OnAgentAdded(Quillon::Agent& agent)
{
    if constexpr (IS_REPLAY_ENABLED) {
        RecordAgent(agent);
    }
    for (const int index : _runningObserverIndexes) {
        _observers[index].observer->BindEntity(agent);
    }
}

void ObserverService::OnAgentRemoved(Quillon::Agent& agent)
{
    // Its tracks keep what they recorded, and let go of its modules before the battle's disposal resets them.
    if constexpr (IS_REPLAY_ENABLED) {
        ReleaseRecordedAgent(agent);
    }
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

// Receives the logs of every logger. The file log gets its line even when there is no model to
// keep the entry.
void ObserverService::OnLoggerTriggered(const Ref<AbstractLog>& log)
{
    FILELOG(Log(LoggerClassifierMask::ToString(At(log->classifiers, 0)), log->Description(), log->ToString()));
    if (_gameLoggerModel) {
        _gameLoggerModel->data.AddEntry(log);
    }
}

void ObserverService::AttachObserverAt(int index)
{
    // IndexOf gives -1 for a class outside the catalogue, so the sign is tested before the index
    // is used.
    if (index < 0 || _observers[index].observer->isMandatory()) {
        return;
    }
    _runningObserverIndexes.push_back(index);
    IObserver& observer = *_observers[index].observer;
    // Catches up on agents already in the world; later ones arrive through OnAgentAdded, which
    // reads _runningObserverIndexes.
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
    // The log also gives up the entries under this logger's masks, so detaching a logger affects
    // what has already been recorded.
    if (entry.logger && _gameLoggerModel) {
        const std::vector<int> masks = entry.logger->masks();
        _gameLoggerModel->data.ClearClassEntriesList(masks);
    }
    if (const auto found = std::ranges::find(_runningObserverIndexes, index); found != _runningObserverIndexes.end()) {
        // Removes a position from the running list, not an entry from the catalogue, so the other
        // stored indexes stay valid.
        _runningObserverIndexes.erase(found);
    }
    entry.observer->isAttached(false);
}

int ObserverService::IndexOfType(const TypeInfo& type) const
{
    for (int index = 0; index < static_cast<int>(_observers.size()); ++index) {
        // Compares the addresses of the type descriptions, so a base class such as ILogger does
        // not match the loggers derived from it.
        if (_observers[index].type == &type) {
            return index;
        }
    }
    return -1;
}

void ObserverService::BindEveryAgent(IObserver& observer, bool isBound)
{
    // With no world there is nothing to catch up on: an observer attached now receives its agents
    // when the next world is taken.
    if (!environment()) {
        return;
    }
    for (const Ref<Quillon::Team>& team : environment()->Teams()) {
        // Walks a copy of the list, so a change to the team during a bind call does not disturb
        // the loop.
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
