/*
 * Times a battle in game seconds and, when the battle model raises preGameOver, turns the battle's
 * log into recaps written back to that model. For the timing it follows the battle state and the
 * current AI world: a running stretch is closed, scaled and added to _battleDuration when the
 * world pauses or changes speed, or the wave ends. OnPreGameOver does the rest in one pass, where
 * BuildRecaps must fill the table from agent to recap before AddFigures credits log entries
 * through it. Rates and the time objective then read the duration gathered so far, which spans the
 * waves until OUT_OF_BATTLE clears it.
 */
#include "game/battle/services/recap/SaveBattleRecapService.h"

#include "ai/runtime/world/Environment.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "base/containers/Lists.h"
#include "base/math/Random.h"
#include "engine/loop/Time.h"
#include "game/data/battle-config/BattlesConfigModel.h"
#include "game/data/battle-logs/BattleLogs.h"
#include "game/data/battle-logs/GameLoggerModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/campaigns/MissionConfig.h"
#include "game/data/campaigns/MissionObjective.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/events/EventMissionConfig.h"
#include "game/data/events/EventModel.h"
#include "game/data/guild/GuildsConfigModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/helpers/battle/BattleHelper.h"
#include "game/helpers/battle/TeamHelper.h"
#include "game/helpers/soldiers/SoldierConfigHelper.h"

namespace Halberd {

namespace {

constexpr int WORLD_LAYER = 0;

/// The statuses whose time counts as crowd control applied.
bool IsCrowdControl(StatusKind kind)
{
    using enum StatusKind;
    static constexpr StatusKind CROWD_CONTROLS[] = {BLIND, ROOT, SILENCE, STUN, HACK, TAUNT, FEAR};
    return std::ranges::find(CROWD_CONTROLS, kind) != std::end(CROWD_CONTROLS);
}

float Now()
{
    // Only the difference between two readings is used, multiplied by the world's speed in
    // AddRunningStretch.
    return static_cast<float>(Time::RealTime());
}

/// Zero over a battle that lasted no time.
float PerSecond(float value, float duration)
{
    return duration > 0 ? value / duration : 0;
}

} // namespace

void SaveBattleRecapService::Start()
{
    VantorComplientService::Start();
    _battlesConfig = GetModel<BattlesConfigModel>();
    _teamDeployment = GetModel<TeamDeploymentModel>();
    _campaigns = GetModel<CampaignsConfigModel>();
    _guilds = GetModel<GuildsConfigModel>();
}

void SaveBattleRecapService::OnCustomTesselReady()
{
    _battleModel = GetTesselModel<BattleModel>(this);
    _session = GetTesselModel<PlayerSessionModel>(this);
    _logger = GetTesselModel<GameLoggerModel>(this);
    _events = GetTesselModel<EventModel>(this);
}

void SaveBattleRecapService::OnCustomGameInitialized()
{
    _battleModel->preGameOver.SetBound({this, &SaveBattleRecapService::OnPreGameOver}, true);
    _battleModel->battleStateChanged.SetBound({this, &SaveBattleRecapService::OnBattleStateChanged}, true);
    Quillon::EnvironmentManager& worlds = Quillon::EnvironmentManager::Instance();
    worlds.environmentAdded.SetBound({this, &SaveBattleRecapService::OnEnvironmentAdded}, true);
    worlds.environmentRemoved.SetBound({this, &SaveBattleRecapService::OnEnvironmentRemoved}, true);
    // A world added before the binding has already raised its signal, so it is hooked up by hand;
    // otherwise its pauses and speed changes would go unseen.
    if (worlds.GetEnvironment(WORLD_LAYER)) {
        OnEnvironmentAdded(WORLD_LAYER);
    }
}

void SaveBattleRecapService::Destroy()
{
    VantorComplientService::Destroy();
    Quillon::EnvironmentManager& worlds = Quillon::EnvironmentManager::Instance();
    worlds.environmentAdded.Unbind({this, &SaveBattleRecapService::OnEnvironmentAdded});
    worlds.environmentRemoved.Unbind({this, &SaveBattleRecapService::OnEnvironmentRemoved});
    UnbindEnvironment();
    // The model may be gone before the service is, hence the lock.
    if (const Ref<BattleModel> battle = _battleModel.Lock()) {
        battle->preGameOver.Unbind({this, &SaveBattleRecapService::OnPreGameOver});
        battle->battleStateChanged.Unbind({this, &SaveBattleRecapService::OnBattleStateChanged});
    }
}

void SaveBattleRecapService::OnEnvironmentAdded(int layer)
{
    const Ref<Quillon::Environment> world = Quillon::EnvironmentManager::Instance().GetEnvironment(layer);
    if (!world) {
        return;
    }
    // The former world is let go first, or its late signals would alter the timing of the new one.
    // This also clears _isWorldPaused, so a world that went away paused does not stop the count
    // for its successor.
    UnbindEnvironment();
    _environment = world;
    world->paused.SetBound({this, &SaveBattleRecapService::OnWorldPaused}, true);
    world->resumed.SetBound({this, &SaveBattleRecapService::OnWorldResumed}, true);
    world->timeScaled.SetBound({this, &SaveBattleRecapService::OnWorldTimeScaled}, true);
}

void SaveBattleRecapService::OnEnvironmentRemoved(int)
{
    UnbindEnvironment();
}

void SaveBattleRecapService::UnbindEnvironment()
{
    if (const Ref<Quillon::Environment> world = _environment.Lock()) {
        world->paused.Unbind({this, &SaveBattleRecapService::OnWorldPaused});
        world->resumed.Unbind({this, &SaveBattleRecapService::OnWorldResumed});
        world->timeScaled.Unbind({this, &SaveBattleRecapService::OnWorldTimeScaled});
    }
    _environment = nullptr;
    _isWorldPaused = false;
}

void SaveBattleRecapService::OnWorldPaused(Quillon::Environment& world)
{
    // The stretch has to be closed before the flag is set: once _isWorldPaused is true, IsRunning
    // is false and nothing is added until the world resumes.
    if (IsRunning()) {
        AddRunningStretch(world.TimeScale());
    }
    _isWorldPaused = true;
}

void SaveBattleRecapService::OnWorldResumed(Quillon::Environment&)
{
    _isWorldPaused = false;
    // Moving the start to now leaves the paused time out. Between waves the value does not matter,
    // since BATTLE_RUNNING sets it again.
    _battleStartedTime = Now();
}

void SaveBattleRecapService::OnWorldTimeScaled(float previousScale, Quillon::Environment&)
{
    if (IsRunning()) {
        // The seconds up to now ran at the old speed, so they are closed with it before the new
        // one applies.
        AddRunningStretch(previousScale);
    }
}

void SaveBattleRecapService::OnBattleStateChanged(BattleStateType state)
{
    switch (state) {
    case BattleStateType::BATTLE_RUNNING:
        // Only the start moves here. _battleDuration keeps the sum of the earlier waves.
        _battleStartedTime = Now();
        _isInBattle = true;
        break;
    case BattleStateType::END_WAVE: {
        const Ref<Quillon::Environment> world = _environment.Lock();
        // Runs before _isInBattle drops, because IsRunning depends on it. Without a world the
        // speed is taken as 1. A wave that ends while paused adds nothing, as the pause has
        // already closed its stretch.
        if (IsRunning()) {
            AddRunningStretch(world ? world->TimeScale() : 1.0f);
        }
        _isInBattle = false;
        _battleModel->battleDuration = _battleDuration;
        break;
    }
    case BattleStateType::OUT_OF_BATTLE:
        // Restarts the sum for the next battle; the duration already published in the battle model
        // is left as it is.
        _battleDuration = 0;
        break;
    default:
        break;
    }
}

void SaveBattleRecapService::AddRunningStretch(float timeScale)
{
    // Ten real seconds at speed 1, a switch to speed 2 and five more seconds until the wave ends
    // add 10 * 1 and then 5 * 2, so 20 game seconds. Restarting from the same reading keeps any
    // second from being lost or counted twice.
    const float now = Now();
    _battleDuration += (now - _battleStartedTime) * timeScale;
    _battleStartedTime = now;
}

void SaveBattleRecapService::OnPreGameOver(bool)
{
    BuildRecaps();
    AddFigures();
    std::vector<Ref<CharacterRecap>> allies;
    std::vector<Ref<CharacterRecap>> enemies;
    for (const Ref<CharacterRecap>& recap : _characterRecaps) {
        if (recap->teamName == TeamHelper::BLUE) {
            allies.push_back(recap);
        } else if (recap->teamName == TeamHelper::RED) {
            enemies.push_back(recap);
        }
    }
    // The rates divide by the stretches closed so far; one still open at this point is not part of
    // _battleDuration.
    for (const Ref<CharacterRecap>& recap : _characterRecaps) {
        ComputeRates(*recap);
    }
    // The outcome comes from the battle model; the signal's own argument is ignored.
    const bool won = _battleModel->BattleWon();
    if (const Ref<CharacterRecap> mvp = ChooseMvp(allies, won)) {
        mvp->isMvp = true;
        _battleModel->mvpCharacterRecap = mvp;
    }
    // Has to come before the moves below, which take the contents of allies away.
    _battleModel->missionObjective = ComputeMissionObjective(allies);
    _battleModel->alliesCharacterRecaps = std::move(allies);
    _battleModel->enemiesCharacterRecaps = std::move(enemies);
}

void SaveBattleRecapService::BuildRecaps()
{
    // The table holds positions in the list, so the two are cleared together.
    _characterRecaps.clear();
    _agentIdToRecapIndex.Clear();
    const auto entries = _logger->data.ClassedData(LoggerClassifierMask::SOLDIER_CONFIG);
    for (const Ref<IEntry>& entry : entries) {
        const Ref<SoldierConfigLog> log = Cast<SoldierConfigLog>(entry);
        if (log && !log->isStashed && log->config) {
            AddRecap(log);
        }
    }
}

void SaveBattleRecapService::AddRecap(const Ref<SoldierConfigLog>& log)
{
    const Quillon::AgentId agentId = log->sourceId;
    // An agent logged more than once keeps its first mapping.
    if (_agentIdToRecapIndex.Contains(agentId)) {
        return;
    }
    const std::string team = log->HasClassifier(LoggerClassifierMask::BLUE) ? TeamHelper::BLUE : TeamHelper::RED;
    const SoldierConfig& config = *log->config;
    // Each enemy grunt has its own line; other soldiers of one config and side share one, wave after wave.
    const bool ownLine = team == TeamHelper::RED && config.factionId == SoldierConfigHelper::GRUNT_FACTION;
    // Two player soldiers of config 7, agents 11 and 12, share one recap and both ids map to its
    // index. Two enemy grunts of config 7 fail the sourceId test and get a recap each.
    const auto joins = [&](const Ref<CharacterRecap>& recap) {
        return recap->soldierConfig->id == config.id && recap->teamName == team &&
               (!ownLine || recap->sourceId == agentId);
    };
    const auto found = std::ranges::find_if(_characterRecaps, joins);
    if (found != _characterRecaps.end()) {
        _agentIdToRecapIndex.Set(agentId, static_cast<int>(found - _characterRecaps.begin()));
        return;
    }
    const Ref<CharacterRecap> recap = New<CharacterRecap>();
    recap->soldierConfig = log->config;
    recap->teamName = team;
    recap->sourceId = agentId;
    const Ref<BattleConfig>& battle = _battleModel->CurrentConfig();
    recap->isGuest = team == TeamHelper::BLUE && battle && BattleHelper::IsPreselectedSoldier(*battle, config.id);
    // Read before the push, the size is the index the new recap is about to take. Recaps are only
    // appended until the next BuildRecaps, so stored indices stay valid.
    _agentIdToRecapIndex.Set(agentId, static_cast<int>(_characterRecaps.size()));
    _characterRecaps.push_back(recap);
}

Ref<CharacterRecap> SaveBattleRecapService::RecapOf(Quillon::AgentId agentId) const
{
    const int* index = _agentIdToRecapIndex.Find(agentId);
    return index ? _characterRecaps.at(static_cast<size_t>(*index)) : nullptr;
}

void SaveBattleRecapService::AddFigures()
{
    for (const Ref<IEntry>& entry : _logger->data.All()) {
        if (const auto* change = Cast<HealthChangeLog>(entry.Get())) {
            // In a health change the target is the causer and the source is the one whose health
            // moved. A change of -30 adds 30 to the causer's damage and 30 to the other's
            // damageTaken; +20 adds 20 to the causer's heal. Without a recap for the causer the
            // whole entry is passed over.
            const Ref<CharacterRecap> causer = RecapOf(change->targetId);
            if (!causer) {
                continue;
            }
            const float delta = change->healthChange;
            if (delta < 0) {
                causer->damage += -delta;
                if (const Ref<CharacterRecap> victim = RecapOf(change->sourceId)) {
                    victim->damageTaken += -delta;
                }
            } else {
                causer->heal += delta;
            }
        } else if (const auto* kill = Cast<KillLog>(entry.Get())) {
            // The same roles as above: the source died and the target killed.
            if (const Ref<CharacterRecap> dead = RecapOf(kill->sourceId)) {
                dead->isDead = true;
            }
            if (const Ref<CharacterRecap> killer = RecapOf(kill->targetId)) {
                ++killer->kill;
            }
        } else if (const auto* status = Cast<StatusLog>(entry.Get())) {
            // Here the source is the one who acts, the reverse of the two entries above.
            const Ref<CharacterRecap> applier = RecapOf(status->sourceId);
            if (applier && IsCrowdControl(status->status)) {
                applier->ccAppliedDuration += status->duration;
            }
        }
    }
}

void SaveBattleRecapService::ComputeRates(CharacterRecap& recap) const
{
    recap.damagePerSecond = PerSecond(recap.damage, _battleDuration);
    recap.healPerSecond = PerSecond(recap.heal, _battleDuration);
    recap.damageTakenPerSecond = PerSecond(recap.damageTaken, _battleDuration);
}

Ref<CharacterRecap> SaveBattleRecapService::ChooseMvp(const std::vector<Ref<CharacterRecap>>& recaps, bool won) const
{
    if (recaps.empty()) {
        return nullptr;
    }
    const int count = static_cast<int>(recaps.size());
    const auto figures = [](const CharacterRecap& recap) {
        return std::array{recap.damage, recap.ccAppliedDuration, recap.heal, recap.damageTaken};
    };
    for (const Ref<CharacterRecap>& recap : recaps) {
        // Each soldier starts with four points per soldier in the list and loses one for every
        // figure in which another is strictly better; equal figures cost nothing. Take two
        // soldiers with damage, crowd control, healing and damage taken of 100, 0, 50, 20 and 80,
        // 0, 70, 20: both start at 8, the first loses one on healing, the second one on damage,
        // and they tie at 7.
        recap->mvpPoints = 4 * count;
        for (const Ref<CharacterRecap>& other : recaps) {
            if (other == recap) {
                continue;
            }
            const auto mine = figures(*recap);
            const auto theirs = figures(*other);
            for (size_t i = 0; i < mine.size(); ++i) {
                if (theirs[i] > mine[i]) {
                    --recap->mvpPoints;
                }
            }
        }
        const std::string& winner = won ? TeamHelper::BLUE : TeamHelper::RED;
        // OnPreGameOver passes the blue side only, so a victory lifts every candidate by the same
        // amount and leaves their order alone: 7 and 7 become 12 and 12.
        if (recap->teamName == winner) {
            recap->mvpPoints += MVP_POINTS_FOR_VICTORY;
        }
    }
    int best = recaps.front()->mvpPoints;
    for (const Ref<CharacterRecap>& recap : recaps) {
        best = std::max(best, recap->mvpPoints);
    }
    std::vector<Ref<CharacterRecap>> leaders;
    for (const Ref<CharacterRecap>& recap : recaps) {
        if (recap->mvpPoints == best) {
            leaders.push_back(recap);
        }
    }
    // A tie is settled by a random draw. The list holds at least one leader, since best was taken
    // from the same recaps.
    return leaders.at(static_cast<size_t>(Global<Random>().Range(0, static_cast<int>(leaders.size()))));
}

int SaveBattleRecapService::ComputeMissionObjective(const std::vector<Ref<CharacterRecap>>& allies) const
{
    if (!_battleModel->BattleWon()) {
        return 0;
    }
    // Starts with every flag set and clears the ones that were missed, so a lost battle is the
    // only case that returns early with none.
    int objective = MissionObjective::ALL;
    if (std::ranges::any_of(allies, [](const Ref<CharacterRecap>& recap) { return recap->isDead; })) {
        objective &= ~MissionObjective::SOLDIERS_ALIVE;
    }
    // Reaching the limit exactly still counts: with a limit of 90, a duration of 90 keeps the flag
    // and 90.5 loses it.
    if (_battleDuration > ObjectiveTimeOut()) {
        objective &= ~MissionObjective::FINSIHED_IN_TIME;
    }
    return objective;
}

float SaveBattleRecapService::ObjectiveTimeOut() const
{
    const Ref<BattleContext> context = _teamDeployment->CurrentBattleContext();
    if (!context) {
        return 0;
    }
    if (context->mode == GameMode::CAMPAIGN) {
        const Ref<MissionConfig>* mission = _campaigns->missionsById.Find(context->missionId);
        return mission ? (*mission)->objectiveTimeOut : 0;
    }
    if (context->mode == GameMode::EVENT) {
        const Ref<EventMissionConfig>* mission = _events->idToMissionConfig.Find(context->missionId);
        return mission ? (*mission)->objectiveTimeOut : 0;
    }
    // Zero is the answer for any other mode, as it is for a missing context or an unknown mission.
    // ComputeMissionObjective then clears the time flag for any battle that lasted at all.
    return 0;
}

} // namespace Halberd
