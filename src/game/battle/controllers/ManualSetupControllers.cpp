/*
 * Writes the tester's choices from set-up events into the one ManualSetup held by
 * ManualSetupModel. Each controller reads its event, picks the field by the event's id or team
 * flag, and stores the value. Mission and battle references go through ManualSetupService after a
 * lookup in the configuration, while the other values are written straight into the set-up. The
 * mission, order and soldier controllers then fire setupChanged, so listeners receive the set-up
 * after the write.
 */
#include "game/battle/controllers/ManualSetupControllers.h"

#include "base/containers/Lists.h"
#include "engine/logging/LiveLogger.h"
#include "framework/core/GameAccessor.h"
#include "game/battle/debug/ManualSetupService.h"
#include "game/data/battle-config/BattlesConfigModel.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/campaigns/MissionConfig.h"
#include "game/data/debug/ManualSetupModel.h"
#include "game/data/events/EventMissionConfig.h"
#include "game/data/events/EventModel.h"
#include "game/flow/events/ToolEvents.h"
#include "game/helpers/battle/ManualSetupHelper.h"

#include <fmt/format.h>

namespace Halberd {

namespace {

// Blue fields a single wave while red has room for every wave, so with 3 waves of 5 soldiers these
// would be 5 and 15.
constexpr size_t BLUE_SLOTS = ManualSetupHelper::MAX_SOLDIERS_PER_WAVE;
constexpr size_t RED_SLOTS = ManualSetupHelper::MAX_WAVES * ManualSetupHelper::MAX_SOLDIERS_PER_WAVE;

using Progressions = std::vector<Ref<SoldierProgression>>;

} // namespace

void ManualSetupStateController::Execute()
{
    const auto state = static_cast<BattleManualSetupStateEnum>(GetEvent<ManualSetupStateEvent>()->manualSetupState);
    GetModel<ManualSetupModel>()->manualSetupState(state);
}

void ManualSetupIntegerController::Execute()
{
    const Ref<ManualSetupIntegerEvent> event = GetEvent<ManualSetupIntegerEvent>();
    // A reference that can't be found leaves the set-up as it was, so listeners aren't told of a
    // change.
    if (!ApplyReference(event->id, event->refId)) {
        return;
    }
    ManualSetupModel& model = *GetModel<ManualSetupModel>();
    model.setupChanged.Execute(model.setup);
}

// Resolves the id according to the kind of event. Mission and battle ids are looked up first and
// can fail, whereas arena values are stored as they come.
bool ManualSetupIntegerController::ApplyReference(int eventId, uint32_t refId)
{
    ManualSetup& setup = GetModel<ManualSetupModel>()->setup;
    ManualSetupService& service = *GetService<ManualSetupService>();
    if (eventId == ManualSetupIntegerEvent::MISSION_REF) {
        // A mission id may belong to a campaign or to an event, so both are searched. If both know
        // the id, the campaign's mission wins.
        const auto* campaign = GameAccessor::GetModel<CampaignsConfigModel>()->missionsById.Find(refId);
        const auto* event = GetModel<EventModel>()->idToMissionConfig.Find(refId);
        if (!campaign && !event) {
            LiveLogger::LogError("Failed retrieving mission with id " + std::to_string(refId));
            return false;
        }
        service.SetMissionRef(campaign ? static_cast<const AMissionConfig&>(**campaign) : **event);
    } else if (eventId == ManualSetupIntegerEvent::BATTLE_REF) {
        const Ref<BattleConfig>* battle = GameAccessor::GetModel<BattlesConfigModel>()->battlesById.Find(refId);
        if (!battle) {
            LiveLogger::LogError(fmt::format("Failed retrieving battle with id {}", refId));
            return false;
        }
        service.SetBattleRef(**battle);
    } else if (eventId == ManualSetupIntegerEvent::ARENA_ID) {
        setup.arenaId = static_cast<int>(refId);
    } else {
        // Any id other than the three tested above ends up here as the arena preset.
        setup.arenaPreset = static_cast<int>(refId);
    }
    return true;
}

void ManualSetupBooleanController::Execute()
{
    const Ref<ManualSetupBooleanEvent> event = GetEvent<ManualSetupBooleanEvent>();
    ManualSetup& setup = GetModel<ManualSetupModel>()->setup;
    const int id = event->id;
    if (id == ManualSetupBooleanEvent::GAME_OVER_TIMER) {
        setup.useGameOverTimer = event->value;
    } else if (id == ManualSetupBooleanEvent::IS_PVP) {
        setup.isPvp = event->value;
        // A PvP battle's enemy is a team of the player's kind, which the tester picks afresh.
        if (setup.isPvp) {
            setup.redTeamSoldierProgressions = Progressions(RED_SLOTS);
        }
    } else if (id == ManualSetupBooleanEvent::ORDER_TIMER) {
        setup.useOrderCooldown = event->value;
    } else if (id == ManualSetupBooleanEvent::LOOP) {
        setup.loopBattle = event->value;
    } else {
        // The last branch takes every remaining id, so a new switch needs its own test above it.
        setup.automateBlueOrder = event->value;
    }
}

void ManualSetupStringController::Execute()
{
    GetModel<ManualSetupModel>()->setup.templateName = GetEvent<ManualSetupStringEvent>()->name;
}

void ManualSetupTacticController::Execute()
{
    const Ref<ManualSetupTacticEvent> event = GetEvent<ManualSetupTacticEvent>();
    ManualSetup& setup = GetModel<ManualSetupModel>()->setup;
    // Index 0 means the first order; any other index writes to the second.
    const bool first = event->orderIndex == 0;
    if (event->isBlue) {
        (first ? setup.firstblueTactics : setup.secondblueTactics) = event->tactics;
    } else {
        (first ? setup.firstredTactics : setup.secondredTactics) = event->tactics;
    }
}

void ManualSetupOrderController::Execute()
{
    const Ref<ManualSetupOrderEvent> event = GetEvent<ManualSetupOrderEvent>();
    ManualSetupModel& model = *GetModel<ManualSetupModel>();
    std::vector<uint32_t>& orders = event->isBlue ? model.setup.blueOrdersId : model.setup.redOrdersId;
    // The whole team is searched, not just the target slot. With orders {5, 9}, putting 5 into
    // slot 1 changes nothing and fires no signal.
    if (Contains(orders, event->orderId)) {
        return;
    }
    At(orders, event->index) = event->orderId;
    model.setupChanged.Execute(model.setup);
}

// Handles three cases by id: clear a team, replace a team, or, for any other id, set one soldier
// at the event's index. Red keeps a status beside each progression, so both red lists are written
// together and must stay aligned by index.
void ManualSetupSoldierProgressionController::Execute()
{
    const Ref<ManualSetupSoldierProgressionEvent> event = GetEvent<ManualSetupSoldierProgressionEvent>();
    ManualSetupModel& model = *GetModel<ManualSetupModel>();
    ManualSetup& setup = model.setup;
    const bool blue = event->isBlueTeam;
    if (event->id == ManualSetupSoldierProgressionEvent::CLEAR_TEAM) {
        if (blue) {
            // Clearing refills the list with empty entries instead of shrinking it, so single
            // soldiers can still be set by index afterwards.
            setup.blueTeamSoldierProgressions = Progressions(BLUE_SLOTS);
        } else {
            setup.redTeamSoldierProgressions = Progressions(RED_SLOTS);
            setup.redTeamStatuses = std::vector<int>(RED_SLOTS);
        }
    } else if (event->id == ManualSetupSoldierProgressionEvent::SET_TEAM) {
        if (blue) {
            setup.blueTeamSoldierProgressions = event->soldierProgressions;
        } else {
            setup.redTeamSoldierProgressions = event->soldierProgressions;
            setup.redTeamStatuses = event->soldierStatuses;
        }
    } else if (blue) {
        At(setup.blueTeamSoldierProgressions, event->index) = event->soldierProgression;
    } else {
        At(setup.redTeamSoldierProgressions, event->index) = event->soldierProgression;
        At(setup.redTeamStatuses, event->index) = event->soldierStatus;
    }
    model.setupChanged.Execute(setup);
}

} // namespace Halberd
