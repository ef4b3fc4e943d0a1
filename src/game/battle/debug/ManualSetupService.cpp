/*
 * Keeps a battle set-up put together by a tester and writes it over the game's own models, so that
 * a battle runs with it. The set-up is loaded from the preferences once the models are there, can
 * be filled from a configured mission or battle, and can be checked before use.
 * ApplySetupToRealModels then runs the Set steps in a fixed order, since later steps edit what
 * earlier ones put in place, and saves the set-up at the end. Soldier progressions are shared by
 * reference between the set-up and the models, so a change made on one side shows on the other.
 */
#include "game/battle/debug/ManualSetupService.h"

#include "base/containers/Lists.h"
#include "base/json/Json.h"
#include "base/object/Global.h"
#include "base/types/JsonReader.h"
#include "base/types/JsonWriter.h"
#include "engine/device/Preferences.h"
#include "engine/logging/LiveLogger.h"
#include "framework/core/GameAccessor.h"
#include "framework/states/StateMachine.h"
#include "game/data/arenas/ArenaConfig.h"
#include "game/data/arenas/ArenaConfigModel.h"
#include "game/data/battle-config/BattleConfig.h"
#include "game/data/battle-config/BattlesConfigModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/OrdersModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/campaigns/MissionConfig.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/debug/ManualSetupModel.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/events/EventMissionConfig.h"
#include "game/data/events/EventModel.h"
#include "game/data/orders/OrdersConfigModel.h"
#include "game/data/player/PlayerLoadout.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/pvp/PvpMatch.h"
#include "game/data/pvp/PvpModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierLoadoutConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/flow/commands/ShowYesPopupCommand.h"
#include "game/flow/commands/TeamDeploymentCommands.h"
#include "game/flow/states/BattleStates.h"
#include "game/helpers/battle/ManualSetupHelper.h"
#include "game/helpers/battle/TeamHelper.h"
#include "game/helpers/campaigns/MissionsHelper.h"
#include "game/helpers/scenes/SceneHelper.h"
#include "game/helpers/soldiers/SoldierLoadoutConfigHelper.h"

namespace Halberd {

namespace {

using enum UnlockableType;

// Used by SetBattle when the set-up names a template that the arena model does not hold.
constexpr char DEFAULT_TEMPLATE[] = "Template_01";

/// The weight that makes the draw of an arena's presets always pick one entry: 2 to the power 31.
constexpr float FORCED_PRESET_WEIGHT = 2147483648.0f;

// A slot can be empty in two ways: no progression at all, or one whose soldier id is 0.
bool IsFilled(const Ref<SoldierProgression>& slot)
{
    return slot && slot->soldierId != 0;
}

void AddAbilityUnlockables(SoldierProgression& progression)
{
    for (const UnlockableType ability : {ABILITY_ACTIVE_ONE, ABILITY_PASSIVE_ONE}) {
        // The set-up's progressions come through here each time it is applied; without the test
        // their lists would grow by two entries every time.
        if (!Contains(progression.unlockables, ability)) {
            progression.unlockables.push_back(ability);
        }
    }
}

/// The tactics of a side's two orders, by order id.
OrdersModel::TacticsByOrder TacticsOf(const std::vector<uint32_t>& orderIds, const std::vector<int>& first,
                                      const std::vector<int>& second)
{
    // Both ids are read whatever they are, so the list needs two entries.
    OrdersModel::TacticsByOrder tactics;
    tactics.Set(At(orderIds, 0), first);
    tactics.Set(At(orderIds, 1), second);
    return tactics;
}

// With the timer on, the mission keeps its own time-out. The mission passed in is changed in
// place, which is why SetMission hands over copies of configured ones.
void ApplyTimeOut(const ManualSetup& setup, AMissionConfig& mission)
{
    if (!setup.useGameOverTimer) {
        mission.timeOut = ManualSetupHelper::MISSION_WITHOUT_TIMER_TIMEOUT;
    }
}

/// The tool's player level, or the highest that the level tables reach when they stop below it: every table that is
/// read by the player's level would otherwise be read past its end.
int PlayerLevel(const PlayerProgressionModel& player)
{
    // A table with n entries can be read up to level n - 1. If the tool's level were 60, with 41
    // thresholds and cap tables of 36 and 51 entries, the result would be the least of 60, 40, 35
    // and 50, which is 35.
    int level = ManualSetupHelper::PLAYER_LEVEL;
    // An empty threshold list sets no limit; without the test it would pull the level down to -1.
    if (!player.levelUpThresholds.empty()) {
        level = std::min(level, Count(player.levelUpThresholds) - 1);
    }
    for (const std::vector<int>& caps : player.itemIdToPlayerLevelCap.Values()) {
        level = std::min(level, Count(caps) - 1);
    }
    // The level never falls below 1, however short the tables are.
    return std::max(level, 1);
}

/// Every member, described or not: the battle's own records carry more than their descriptors name.
template <class T>
Ref<T> CopyOf(const T& original)
{
    // Goes through the type's copy constructor, so setting a plain field such as timeOut on the
    // copy leaves the configured record as it was.
    return New<T>(original);
}

} // namespace

// Fetches the models that do not wait for the custom Tessel. The set-up and the battle, session
// and progression models come in OnCustomTesselReady, so nothing that uses them can run between
// the two calls.
void ManualSetupService::Start()
{
    VantorComplientService::Start();
    updateMode = Tessel::ServiceUpdateMode::MONITORING;
    _battles = GetModel<BattlesConfigModel>();
    _items = GetModel<ItemsConfigModel>();
    _soldiers = GetModel<SoldiersConfigModel>();
    _ordersConfig = GetModel<OrdersConfigModel>();
    _arenas = GetModel<ArenaConfigModel>();
    _campaigns = GetModel<CampaignsConfigModel>();
    _teamDeployment = GetModel<TeamDeploymentModel>();
    _pvpModel = GetModel<PvpModel>();
}

void ManualSetupService::OnCustomTesselReady()
{
    _setupModel = GetTesselModel<ManualSetupModel>(this);
    _battleModel = GetTesselModel<BattleModel>(this);
    _ordersModel = GetTesselModel<OrdersModel>(this);
    _eventModel = GetTesselModel<EventModel>(this);
    _playerSession = GetTesselModel<PlayerSessionModel>(this);
    _playerProgression = GetTesselModel<PlayerProgressionModel>(this);
    _tutorialModel = GetModel<TutorialModel>();
    // Last, because it writes into _setupModel, fetched above.
    InitSetup();
}

void ManualSetupService::InitSetup()
{
    const std::string saved = Global<Preferences>().GetString(ManualSetupHelper::PREFS_KEY);
    // Nothing has been saved yet: the defaults are used without an error in the log.
    if (saved.empty()) {
        _setupModel->setup = ManualSetup();
        return;
    }
    try {
        _setupModel->setup = JsonReader().Read<ManualSetup>(Json::Parse(saved));
        // Done before anyone reads the set-up, because the other methods index its lists by fixed
        // slot numbers, whatever lengths the saved text held.
        _setupModel->setup.FitArrays();
    } catch (const std::exception& failure) {
        // A set-up saved by another version of the tool: start afresh rather than from half of it.
        LiveLogger::LogError("[Manual setup] The saved setup cannot be read; starting from the defaults", failure);
        // Also needed when FitArrays is the step that failed, since by then the set-up just read
        // is already in the model.
        _setupModel->setup = ManualSetup();
    }
}

// Takes over the mission's id and arena, then its battle with the enemies. When the battle is not
// configured, the set-up keeps the battle and the enemies it had.
void ManualSetupService::SetMissionRef(const AMissionConfig& mission)
{
    ManualSetup& setup = _setupModel->setup;
    setup.missionId = mission.missionId;
    setup.arenaId = mission.arenaId;
    if (const Ref<BattleConfig>* battle = _battles->battlesById.Find(mission.battleId)) {
        SetBattleRef(**battle);
    }
}

void ManualSetupService::SetBattleRef(const BattleConfig& battle)
{
    ManualSetup& setup = _setupModel->setup;
    setup.battleId = battle.id;
    setup.templateName = battle.templateSceneName;
    // An applied set-up files its enemies under the slot numbers, which are also loadout ids of the configuration:
    // the battle's own soldiers must not be found in their place.
    for (int64_t slot = 0; slot < ManualSetupHelper::MAX_WAVES * ManualSetupHelper::MAX_SOLDIERS_PER_WAVE; ++slot) {
        _battles->soldierLoadoutInstancesById.Remove(slot);
    }
    // A battle with more waves, or more soldiers in a wave, than the tool's grid is cut to fit;
    // without the limits the slot number would run into the next wave or past the lists.
    const size_t waveCount = std::min(battle.waves.size(), static_cast<size_t>(ManualSetupHelper::MAX_WAVES));
    for (size_t wave = 0; wave < waveCount; ++wave) {
        const std::vector<int64_t>& loadoutIds = battle.waves[wave];
        const size_t count = std::min(loadoutIds.size(), static_cast<size_t>(ManualSetupHelper::MAX_SOLDIERS_PER_WAVE));
        for (size_t position = 0; position < count; ++position) {
            // The slots of the waves follow one another in one flat list: with five places in a
            // wave, position 2 of wave 1 is slot 1 * 5 + 2 = 7. SetRedTeam uses the same formula
            // to go back.
            const size_t slot = wave * ManualSetupHelper::MAX_SOLDIERS_PER_WAVE + position;
            // The battle's waves, soldiers and statuses run in parallel, entry for entry. A
            // shorter list makes at() throw rather than read past its end.
            const uint32_t soldierId = battle.soldiers.at(wave).at(position);
            const Ref<SoldierLoadoutConfig> loadout = SoldierLoadoutConfigHelper::GetOrCreateSoldierLoadout(
                loadoutIds[position], soldierId, *_soldiers, *_battles, *_items);
            // Shares the loadout's progression instead of copying it, so an edit made through the
            // set-up reaches the loadout too. The slot becomes empty when no loadout could be had.
            setup.redTeamSoldierProgressions.at(slot) = loadout ? loadout->soldierProgression : nullptr;
            setup.redTeamStatuses.at(slot) = battle.statuses.at(wave).at(position);
        }
    }
}

Ref<SoldierConfig> ManualSetupService::GetSoldierConfigByIndex(Side side, int slot) const
{
    const ManualSetup& setup = _setupModel->setup;
    const Ref<SoldierProgression>& progression =
        side == Side::BLUE ? At(setup.blueTeamSoldierProgressions, slot) : At(setup.redTeamSoldierProgressions, slot);
    // Null has two meanings for the caller: the slot is empty, or its soldier id is not
    // configured.
    return IsFilled(progression) ? _soldiers->soldiersById.GetOr(progression->soldierId, nullptr) : nullptr;
}

// Both sides have to reach the minimum. The enemies are counted over all waves together, so
// outside PvP a single soldier in the last wave is enough.
bool ManualSetupService::IsTeamSetupValidForBattle() const
{
    const ManualSetup& setup = _setupModel->setup;
    const int minimum = setup.isPvp ? ManualSetupHelper::MIN_SOLDIERS_PVP : 1;
    return HasEnoughSoldiers(setup.redTeamSoldierProgressions, minimum) &&
           HasEnoughSoldiers(setup.blueTeamSoldierProgressions, minimum);
}

bool ManualSetupService::HasEnoughSoldiers(std::span<const Ref<SoldierProgression>> slots, int minimum)
{
    const auto filled = std::count_if(slots.begin(), slots.end(), IsFilled);
    return filled >= minimum;
}

// Stricter than SetArena, which puts the first configured arena in place of an unknown one: here
// the arena itself has to exist, and its scene has to be among the known scene names.
bool ManualSetupService::IsArenaAvailable() const
{
    const Ref<ArenaConfig> arena = _arenas->GetArenaConfigById(_setupModel->setup.arenaId);
    return arena && SceneHelper::SceneNameToSceneEnum().Contains(arena->scene);
}

bool ManualSetupService::IsTemplateAvailable() const
{
    const SceneNameEnum* scene = SceneHelper::SceneNameToSceneEnum().Find(_setupModel->setup.templateName);
    // The art cover template is a known scene, yet it is refused as a battle template.
    return scene && *scene != SceneNameEnum::TEMPLATE__ART_COVER;
}

bool ManualSetupService::IsBattleValid() const
{
    const ManualSetup& setup = _setupModel->setup;
    // PvP needs no configured battle, because SetBattle makes an empty one when the id is unknown.
    return setup.isPvp || _battles->battlesById.Contains(setup.battleId);
}

void ManualSetupService::ShowWrongTeamSetupPopup() const
{
    ShowWrongSetupPopup(ManualSetupHelper::WRONG_SETUP_POPUP_DESCRIPTION_TEAM);
}

void ManualSetupService::ShowWrongArenaSetupPopup() const
{
    ShowWrongSetupPopup(ManualSetupHelper::WRONG_SETUP_POPUP_DESCRIPTION_ARENA);
}

void ManualSetupService::ShowWrongBattleSetupPopup() const
{
    ShowWrongSetupPopup(ManualSetupHelper::WRONG_SETUP_POPUP_BATTLE);
}

// Shared by the three public popups, which differ only in their description.
void ManualSetupService::ShowWrongSetupPopup(std::string description)
{
    ShowYesPopupCommand command;
    command.title = ManualSetupHelper::WRONG_SETUP_POPUP_TITLE;
    command.description = std::move(description);
    command.confirmButtonTitle = ManualSetupHelper::WRONG_SETUP_POPUP_CONFIRM_BUTTON_TITLE;
    GameAccessor::Execute(command);
}

void ManualSetupService::ApplySetupToRealModels()
{
    const Handle<StateController> state = StateMachine().CurrentState();
    // IsA also accepts states derived from BattleState, so a battle state that is already current
    // is not entered again.
    if (!state || !state->GetType().IsA(TypeOf<BattleState>())) {
        StateMachine().SetState<BattleState>();
    }
    _playerProgression->playerLevel = PlayerLevel(*_playerProgression);
    LiveLogger::Log("[Manual setup] Applying setup");
    _tutorialModel->soldierIdToManualAbilityTutorialView.Clear();
    // The order of the steps matters. SetArena writes into the mission that SetMission chose, and
    // SetRedTeam fills the battle that SetBattle made current. SetPlayerProgression gives each
    // playable soldier a new progression, so SetBlueTeam has to come after it, or the tester's own
    // progressions would be overwritten.
    SetMission();
    SetBattle();
    SetGameMode();
    SetArena();
    SetOrders();
    SetPlayerProgression();
    SetBlueTeam();
    SetRedTeam();
    LiveLogger::Log("[Manual setup] Setup applied, saving it");
    // Saved only after the steps above: if one of them throws, the preferences keep the set-up
    // saved before.
    Global<Preferences>().SetString(ManualSetupHelper::PREFS_KEY, _setupModel->setup.SavedText());
}

// SetOrders gives these to the player. A new order needs its own entry and its rank entries here,
// or the tool will not unlock it.
std::vector<UnlockableType> ManualSetupService::GetAllUnlockables()
{
    return {
        AGAIN_ORDER,     AGAIN_ORDER_RANK_1,     AGAIN_ORDER_RANK_2,     AGAIN_ORDER_RANK_3,     AGAIN_ORDER_RANK_4,
        FOCUS_ORDER,     FOCUS_ORDER_RANK_1,     FOCUS_ORDER_RANK_2,     FOCUS_ORDER_RANK_3,     FOCUS_ORDER_RANK_4,
        HOLD_ORDER,      HOLD_ORDER_RANK_1,      HOLD_ORDER_RANK_2,      HOLD_ORDER_RANK_3,      HOLD_ORDER_RANK_4,
        AID_ORDER,       AID_ORDER_RANK_1,       AID_ORDER_RANK_2,       AID_ORDER_RANK_3,       AID_ORDER_RANK_4,
        EMP_ORDER,       EMP_ORDER_RANK_1,       EMP_ORDER_RANK_2,       EMP_ORDER_RANK_3,       EMP_ORDER_RANK_4,
        AIRSTRIKE_ORDER, AIRSTRIKE_ORDER_RANK_1, AIRSTRIKE_ORDER_RANK_2, AIRSTRIKE_ORDER_RANK_3, AIRSTRIKE_ORDER_RANK_4,
        ORDERS_RANK_1,   ORDERS_RANK_2,          ORDERS_RANK_3,          ORDERS_RANK_4,          SECOND_ORDER_SLOT};
}

void ManualSetupService::SetMission()
{
    LiveLogger::Log("[Manual setup] Applying mission config");
    const ManualSetup& setup = _setupModel->setup;
    GameMode mode = GameMode::CAMPAIGN;
    // Campaign missions are searched first, so an id found there is never looked up among the
    // event missions.
    if (const Ref<MissionConfig>* campaign = _campaigns->missionsById.Find(setup.missionId)) {
        // A copy, because the time-out is changed here and SetArena later changes the arena; the
        // configured mission has to keep its own values for ordinary play.
        const Ref<MissionConfig> mission = CopyOf(**campaign);
        ApplyTimeOut(setup, *mission);
        _playerSession->SetCurrentPveMissionConfig(mission);
        _playerSession->SetCurrentPveChapterConfig(_campaigns->chaptersById.GetOr(mission->chapterId, nullptr));
    } else if (const Ref<EventMissionConfig>* event = _eventModel->idToMissionConfig.Find(setup.missionId)) {
        const Ref<EventMissionConfig> mission = CopyOf(**event);
        ApplyTimeOut(setup, *mission);
        _playerSession->SetCurrentEventMissionConfig(mission);
        mode = GameMode::EVENT;
    } else {
        // The id is unknown: the session keeps the mission it has, if any, which only gets the
        // time-out, and no mission is selected.
        if (const Ref<MissionConfig>& current = _playerSession->CurrentPveMissionConfig()) {
            ApplyTimeOut(setup, *current);
        }
        return;
    }
    Execute(SelectMissionCommand{.missionId = setup.missionId, .mode = mode});
}

void ManualSetupService::SetBattle()
{
    LiveLogger::Log("[Manual setup] Applying battle config");
    const ManualSetup& setup = _setupModel->setup;
    const Ref<BattleConfig>* configured = _battles->battlesById.Find(setup.battleId);
    // A copy again, since SetRedTeam empties and refills the waves of the current battle. An
    // unknown id, as PvP allows, gets a blank battle with id 0.
    const Ref<BattleConfig> battle = configured ? CopyOf(**configured) : New<BattleConfig>(0);
    battle->templateSceneName =
        _arenas->coverTemplatesByName.Contains(setup.templateName) ? setup.templateName : DEFAULT_TEMPLATE;
    _battleModel->SetCurrentConfig(battle);
    // A first count, which SetRedTeam replaces once it has built the waves.
    int waveCount = 1;
    // The first slots of the second and third waves. With five places in a wave these are slots 5
    // and 10, so a known soldier in slot 5 and none in slot 10 gives two waves.
    for (const size_t waveStart :
         {ManualSetupHelper::MAX_SOLDIERS_PER_WAVE, 2 * ManualSetupHelper::MAX_SOLDIERS_PER_WAVE}) {
        const Ref<SoldierProgression>& first = setup.redTeamSoldierProgressions.at(waveStart);
        if (first && _soldiers->soldiersById.Contains(first->soldierId)) {
            ++waveCount;
        }
    }
    _battleModel->waveCount = waveCount;
}

// Both the deployment model and the blue loadout take their mode from here, so the two agree.
GameMode ManualSetupService::SetupGameMode() const
{
    return _setupModel->setup.isPvp ? GameMode::PVP : GameMode::CAMPAIGN;
}

void ManualSetupService::SetGameMode()
{
    _teamDeployment->SetCurrentGameMode(SetupGameMode());
}

void ManualSetupService::SetArena()
{
    LiveLogger::Log("[Manual setup] Applying arena data");
    const ManualSetup& setup = _setupModel->setup;
    Ref<ArenaConfig> arena = _arenas->GetArenaConfigById(setup.arenaId);
    if (!arena && !_arenas->arenasById.IsEmpty()) {
        // The arena ids are not numbered from 1: the first configured arena stands in.
        arena = _arenas->arenasById.Values().front();
    }
    if (!arena) {
        LiveLogger::LogError("[Manual setup] No arena " + std::to_string(setup.arenaId) + ", nor any other");
        return;
    }
    // The arena's id is written to both the mission and the PvP model, so it holds whichever mode
    // is played. It is the id of the arena found, which can differ from the set-up's when the
    // first one stood in.
    if (const Ref<MissionConfig>& mission = _playerSession->CurrentPveMissionConfig()) {
        mission->arenaId = arena->id;
    }
    _pvpModel->arenaId = arena->id;
    // Leaves weight on the chosen entry only: preset 1 of three gives 0, 2147483648, 0. The
    // weights are written to the arena just looked up, without a copy. An arenaPreset that matches
    // no index leaves them all at 0.
    for (int index = 0; index < std::ssize(arena->arenaPresetProbabilities); ++index) {
        At(arena->arenaPresetProbabilities, index).accumulatedWeight =
            index == setup.arenaPreset ? FORCED_PRESET_WEIGHT : 0;
    }
}

void ManualSetupService::SetOrders()
{
    LiveLogger::Log("[Manual setup] Applying order data");
    const ManualSetup& setup = _setupModel->setup;
    // Comes before the selection, so that the chosen orders are unlocked by the time they are
    // selected.
    _playerProgression->AddPlayerUnlockables(GetAllUnlockables());
    _ordersModel->SetOrdersSelection(*_ordersConfig, TeamHelper::BLUE, setup.blueOrdersId,
                                     TacticsOf(setup.blueOrdersId, setup.firstblueTactics, setup.secondblueTactics));
    // Only a PvP opponent gives orders through the orders model; in other modes the red side's
    // selection is left as it was.
    if (setup.isPvp) {
        _ordersModel->SetOrdersSelection(*_ordersConfig, TeamHelper::RED, setup.redOrdersId,
                                         TacticsOf(setup.redOrdersId, setup.firstredTactics, setup.secondredTactics));
    }
}

void ManualSetupService::SetPlayerProgression()
{
    LiveLogger::Log("[Manual setup] Applying player progression");
    PlayerProgressionModel& player = *_playerProgression;
    for (const Ref<SoldierConfig>& soldier : _soldiers->soldiersById.Values()) {
        if (soldier->isNpc) {
            continue;
        }
        // Replaces whatever progression the player had for this soldier, so the battle does not
        // depend on earlier play.
        player.soldierIdToSoldierProgression.Set(soldier->id, New<SoldierProgression>(*soldier));
    }
    // Also covers progressions that the loop above did not make, and passes over those whose
    // soldier is no longer configured.
    for (const Ref<SoldierProgression>& progression : player.soldierIdToSoldierProgression.Values()) {
        const Ref<SoldierConfig> soldier = _soldiers->soldiersById.GetOr(progression->soldierId, nullptr);
        if (!soldier) {
            continue;
        }
        // The reference is to the entry in the map: it starts from the soldier's raw stat, and
        // UpdateStat then works on it in place.
        Stat& stat = player.soldierIdToCalculatedStat.Set(progression->soldierId, soldier->rawStat);
        progression->UpdateStat(stat, *soldier, {}, true);
        AddAbilityUnlockables(*progression);
    }
}

void ManualSetupService::SetBlueTeam()
{
    LiveLogger::Log("[Manual setup] Applying blue team soldiers progression");
    const ManualSetup& setup = _setupModel->setup;
    PlayerProgressionModel& player = *_playerProgression;
    BattleModel& battle = *_battleModel;
    // Emptied first, or applying the set-up twice would list the team twice.
    battle.pickedSoldierProgressions.clear();
    battle.pickedSoldierStats.clear();

    const Ref<PlayerLoadout> loadout = New<PlayerLoadout>();
    for (int slot = 0; slot < std::ssize(setup.blueTeamSoldierProgressions); ++slot) {
        const Ref<SoldierProgression>& progression = At(setup.blueTeamSoldierProgressions, slot);
        if (!progression) {
            continue;
        }
        AddAbilityUnlockables(*progression);
        const Ref<SoldierConfig> soldier = _soldiers->soldiersById.GetOr(progression->soldierId, nullptr);
        // Slots with soldier id 0 end here too, as only null ones were skipped above.
        if (!soldier) {
            continue;
        }
        // Puts the tester's progression in place of the new one from SetPlayerProgression.
        player.soldierIdToSoldierProgression.Set(soldier->id, progression);
        // The slot number is the place on the deployment grid, so gaps are kept: with slots 0 and
        // 2 filled, the grid has entries 0 and 2, while the two picked lists below have entries 0
        // and 1.
        loadout->selectedSoldierByGridIndex.Set(slot, soldier->id);
        battle.pickedSoldierProgressions.push_back(progression);
        // Pushed together with the progression, so that the same index in both lists means the
        // same soldier.
        battle.pickedSoldierStats.push_back(soldier->rawStat);
    }
    loadout->selectedOrderIds = setup.blueOrdersId;
    loadout->orderIdToTactics = TacticsOf(setup.blueOrdersId, setup.firstblueTactics, setup.secondblueTactics);
    // Read only now, after SetMission and SetGameMode have done their part, because the loadout's
    // reference id is worked out from this context.
    const Ref<BattleContext> context = _teamDeployment->CurrentBattleContext();
    loadout->referenceId = MissionsHelper::GetSelectedPlayerLoadoutReferenceId(context.Get(), *_campaigns);
    loadout->gameMode = SetupGameMode();
    loadout->lastMissionId = 0;
    // Takes the place of all the player's loadouts, so no older one can be picked for this battle.
    player.playerLoadouts = {loadout};
    // Uses the loadout's own mode and reference id, once that loadout is in the list.
    player.SetLoadoutSoldiersData(loadout->gameMode, loadout->referenceId, loadout->selectedSoldierByGridIndex);
}

void ManualSetupService::SetRedTeam()
{
    LiveLogger::Log("[Manual setup] Applying red team soldier progression");
    const ManualSetup& setup = _setupModel->setup;
    BattleConfig& battle = *_battleModel->CurrentConfig();
    // The three lists are rebuilt side by side, one entry for each soldier, so that a wave and a
    // position mean the same soldier in each. SetBattleRef relies on this when it reads a battle.
    battle.waves.clear();
    battle.soldiers.clear();
    battle.statuses.clear();

    OrderedMap<uint32_t, Ref<SoldierProgression>> opponents;
    for (int wave = 0; wave < ManualSetupHelper::MAX_WAVES; ++wave) {
        // A wave without a soldier is left out, and the next one fights in its place.
        bool isWaveOpen = false;
        for (int position = 0; position < ManualSetupHelper::MAX_SOLDIERS_PER_WAVE; ++position) {
            const int slot = wave * ManualSetupHelper::MAX_SOLDIERS_PER_WAVE + position;
            const Ref<SoldierProgression>& progression = At(setup.redTeamSoldierProgressions, slot);
            if (!IsFilled(progression)) {
                continue;
            }
            AddAbilityUnlockables(*progression);
            // std::exchange returns the old value, so the lists open a wave at its first filled
            // slot and not again. With five places in a wave, an empty first wave and soldiers in
            // slots 5 and 7, the result is one wave holding 5 and 7.
            if (!std::exchange(isWaveOpen, true)) {
                battle.waves.emplace_back();
                battle.soldiers.emplace_back();
                battle.statuses.emplace_back();
            }
            // The slot number serves as the loadout id, and the loadout made below is filed under
            // that same number. The two must stay equal for the wave to lead to its soldier.
            battle.waves.back().push_back(slot);
            battle.soldiers.back().push_back(progression->soldierId);
            battle.statuses.back().push_back(At(setup.redTeamStatuses, slot));
            // Keyed by soldier, so when the same soldier stands in several slots the opponent
            // takes the first one's progression.
            opponents.TryAdd(progression->soldierId, progression);

            const Ref<SoldierLoadoutConfig> loadout = New<SoldierLoadoutConfig>();
            loadout->id = slot;
            loadout->weaponTier = "1";
            loadout->soldierProgression = progression;
            _battles->soldierLoadoutInstancesById.Set(slot, loadout);
        }
    }
    // The final count: waves with at least one soldier, wherever in the wave that soldier stands.
    _battleModel->waveCount = static_cast<int>(battle.waves.size());

    // Built in each mode, though it describes a PvP opponent.
    const Ref<PvpMatch> match = New<PvpMatch>();
    match->soldiers = std::move(opponents);
    // Copies no more ids than both sides have room for: the match's order list has a fixed size,
    // and the set-up's list may be longer or shorter.
    std::copy_n(setup.redOrdersId.begin(), std::min(setup.redOrdersId.size(), match->orders.size()),
                match->orders.begin());
    _pvpModel->opponentMatchs = {match};
    // Comes after the list is replaced, so that index 0 means the match just made.
    _pvpModel->SetOpponentMatchIndex(0);
}

} // namespace Halberd
