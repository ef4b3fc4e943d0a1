/*
 * Copies the set-up's general values into input fields and toggles, and turns each edit into an
 * event rather than writing it to the set-up. Mission and battle references are looked up first:
 * the frame's colour shows the result, and an event goes out only when something was found.
 * Clearing is the exception, as it replaces the set-up object directly and then dispatches events
 * for the blue team, an arena and a template. Handlers are attached only after a refresh has
 * filled the fields, and every refresh detaches them first.
 */
#include "game/ui/manual-setup/MiscellaneousManualSetupView.h"

#include "base/text/Numbers.h"
#include "base/text/Unicode.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"
#include "game/data/arenas/ArenaConfigModel.h"
#include "game/data/battle-config/BattlesConfigModel.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/campaigns/MissionConfig.h"
#include "game/data/events/EventMissionConfig.h"
#include "game/data/events/EventModel.h"
#include "game/flow/events/ToolEvents.h"
#include "game/helpers/ui/CustomColorHelper.h"

namespace Halberd {

namespace {

constexpr char CLEARED_TEMPLATE[] = "Template_01";

// A template, because the campaign and event maps are separate containers. It scans the values in
// their order and returns the first mission that matches by id or by name, so an earlier name
// match wins over a later id match.
template <class Missions>
const AMissionConfig* FindIn(const Missions& missions, uint32_t id, const std::string& text)
{
    for (const auto& mission : missions.Values()) {
        if (mission->missionId == id || Unicode::EqualsIgnoreCase(mission->name, text)) {
            return mission.Get();
        }
    }
    return nullptr;
}

} // namespace

void MiscellaneousManualSetupView::Describe(TypeBuilder<MiscellaneousManualSetupView>& type)
{
    type.Field("missionRef", &Self::_missionRef).Required();
    type.Field("battleRef", &Self::_battleRef).Required();
    type.Field("clearPrefill", &Self::_clearPrefill).Required();
    type.Field("gameOverTimer", &Self::_gameOverTimer).Required();
    type.Field("isPvpBattle", &Self::_isPvpBattle).Required();
    type.Field("loopBattle", &Self::_loopBattle).Required();
    type.Field("automateBlueOrder", &Self::_automateBlueOrder).Required();
}

void MiscellaneousManualSetupView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _campaigns = GetModel<CampaignsConfigModel>();
    _eventModel = GetTesselModel<EventModel>(this);
    UpdateVisibilityStatus();
}

void MiscellaneousManualSetupView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    Unbind();
}

void MiscellaneousManualSetupView::Refresh()
{
    // With the handlers off, values copied from the set-up cannot come back as edits. It also
    // keeps repeated refreshes from adding the same handler twice.
    Unbind();
    const ManualSetup& setup = Setup();
    _missionRef->SetText(std::to_string(setup.missionId));
    _battleRef->SetText(std::to_string(setup.battleId));
    _gameOverTimer->SetOn(setup.useGameOverTimer);
    _isPvpBattle->SetOn(setup.isPvp);
    _loopBattle->SetOn(setup.loopBattle);
    _automateBlueOrder->SetOn(setup.automateBlueOrder);
    Bind();
}

void MiscellaneousManualSetupView::Bind()
{
    _missionRef->editEnded.Add({this, &Self::OnMissionRefEdited});
    _battleRef->editEnded.Add({this, &Self::OnBattleRefEdited});
    _clearPrefill->clicked.Add({this, &Self::OnClearPrefill});
    _gameOverTimer->valueChanged.Add({this, &Self::OnGameOverTimerChanged});
    _isPvpBattle->valueChanged.Add({this, &Self::OnPvpChanged});
    _loopBattle->valueChanged.Add({this, &Self::OnLoopChanged});
    _automateBlueOrder->valueChanged.Add({this, &Self::OnAutomateBlueOrderChanged});
}

void MiscellaneousManualSetupView::Unbind()
{
    // Destruction calls this too, so each handle is tested. RemoveAll(this) drops just this view's
    // handlers and leaves other listeners in place.
    for (InputField* field : {_missionRef.Get(), _battleRef.Get()}) {
        if (field) {
            field->editEnded.RemoveAll(this);
        }
    }
    if (_clearPrefill) {
        _clearPrefill->clicked.RemoveAll(this);
    }
    for (Toggle* toggle : {_gameOverTimer.Get(), _isPvpBattle.Get(), _loopBattle.Get(), _automateBlueOrder.Get()}) {
        if (toggle) {
            toggle->valueChanged.RemoveAll(this);
        }
    }
}

const AMissionConfig* MiscellaneousManualSetupView::FindMission(const std::string& text) const
{
    // Text that is not a number becomes id 0 and is then matched by name. For \"12\" the id is 12,
    // but a mission named \"12\" would match as well.
    const uint32_t id = Numbers::TryParse<uint32_t>(text).value_or(0);
    if (const AMissionConfig* campaign = FindIn(_campaigns->missionsById, id, text)) {
        return campaign;
    }
    // Without an event model, only the campaign missions are searched.
    return _eventModel ? FindIn(_eventModel->idToMissionConfig, id, text) : nullptr;
}

void MiscellaneousManualSetupView::OnMissionRefEdited(const std::string& text)
{
    const AMissionConfig* mission = FindMission(text);
    // The frame is coloured for both results, while the set-up hears only of a mission that
    // exists.
    ShowFound(*_missionRef, mission != nullptr);
    if (mission) {
        // The event carries the id of the mission found, not the typed text, so a name and a
        // number lead to the same event.
        Dispatch(New<ManualSetupIntegerEvent>(ManualSetupIntegerEvent::MISSION_REF, mission->missionId));
    }
}

void MiscellaneousManualSetupView::OnBattleRefEdited(const std::string& text)
{
    const int id = Numbers::TryParse<int>(text).value_or(0);
    // The lookup is done on the signed number, before the cast below. A negative entry such as -5
    // is thus refused unless the configuration has a battle with that id, instead of wrapping to a
    // large unsigned one.
    const bool isFound = battlesConfigModel->battlesById.Contains(id);
    ShowFound(*_battleRef, isFound);
    if (isFound) {
        Dispatch(New<ManualSetupIntegerEvent>(ManualSetupIntegerEvent::BATTLE_REF, static_cast<uint32_t>(id)));
    }
}

/// The field's frame takes the colour, so that its text stays readable on the dark well.
void MiscellaneousManualSetupView::ShowFound(InputField& field, bool isFound)
{
    SceneObject* edge = field.Owner().Find("Edge");
    // A field without an \"Edge\" child is coloured through the Image on its own object, which
    // must then be present.
    Image& frame = edge ? edge->RequireComponent<Image>() : field.Owner().RequireComponent<Image>();
    frame.SetColor(isFound ? CustomColorHelper::VALID_GREEN : CustomColorHelper::ALERT_RED);
}

void MiscellaneousManualSetupView::OnClearPrefill()
{
    // The list is copied before the next line replaces the set-up, and is then sent again as the
    // blue team. A reference into the set-up would not keep the old team.
    const std::vector<Ref<SoldierProgression>> blueTeam = Setup().blueTeamSoldierProgressions;
    _manualSetupModel->setup = ManualSetup();
    Dispatch(New<ManualSetupSoldierProgressionEvent>(ManualSetupSoldierProgressionEvent::SET_TEAM, true, blueTeam,
                                                     std::vector<int>{}));
    // The first arena of the configuration, whatever its id: the arena ids are not numbered from 1.
    const auto& arenas = GetModel<ArenaConfigModel>()->arenasById;
    // With arena ids 7 and 9 in that order this gives 7. An empty configuration gives 0, since
    // front() needs at least one key.
    const int arenaId = arenas.IsEmpty() ? 0 : arenas.Keys().front();
    Dispatch(New<ManualSetupIntegerEvent>(ManualSetupIntegerEvent::ARENA_ID, static_cast<uint32_t>(arenaId)));
    Dispatch(New<ManualSetupStringEvent>(ManualSetupStringEvent::TEMPLATE, std::string(CLEARED_TEMPLATE)));
}

// The four switches differ only in their event id, so their handlers all end here.
void MiscellaneousManualSetupView::DispatchFlag(int eventId, bool isOn) const
{
    Dispatch(New<ManualSetupBooleanEvent>(eventId, isOn));
}

void MiscellaneousManualSetupView::OnGameOverTimerChanged(bool isOn)
{
    DispatchFlag(ManualSetupBooleanEvent::GAME_OVER_TIMER, isOn);
}

void MiscellaneousManualSetupView::OnPvpChanged(bool isOn)
{
    DispatchFlag(ManualSetupBooleanEvent::IS_PVP, isOn);
}

void MiscellaneousManualSetupView::OnLoopChanged(bool isOn)
{
    DispatchFlag(ManualSetupBooleanEvent::LOOP, isOn);
}

void MiscellaneousManualSetupView::OnAutomateBlueOrderChanged(bool isOn)
{
    DispatchFlag(ManualSetupBooleanEvent::AUTOMATE_BLUE_ORDER, isOn);
}

} // namespace Halberd
