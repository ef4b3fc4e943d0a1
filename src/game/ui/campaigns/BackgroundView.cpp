/*
 * Chooses the background material from the state machine's current state and fills texture slots
 * on a copy of it. State changes, mission changes and enabling the view all end in
 * UpdateBackground, which has LookOf turn the state into a material, a scene event and a rule for
 * the detail texture. For the mission choice looks, UpdateMissionChoiceBackground then tries to
 * put the arena's artwork in the detail slot. OnCustomTesselReady has to run first, because it
 * fetches the image and the models that the other steps read.
 */
#include "game/ui/campaigns/BackgroundView.h"

#include "engine/render/materials/Material.h"
#include "engine/render/textures/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/GameParts.h"
#include "framework/states/StateMachine.h"
#include "game/battle/deployment/states/TeamDeploymentState.h"
#include "game/data/arenas/ArenaConfig.h"
#include "game/data/arenas/ArenaConfigModel.h"
#include "game/data/campaigns/AMissionConfig.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/events/EventModel.h"
#include "game/data/guild/GuildsConfigModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/flow/states/GuildStates.h"
#include "game/flow/states/MissionStates.h"
#include "game/helpers/campaigns/MissionsHelper.h"
#include "game/presentation/communicator/CommunicatorCommands.h"
#include "game/presentation/materials/ShaderModel.h"

namespace Halberd {
namespace {

constexpr char BLUE[] = "EvBlueBG";
constexpr char PURPLE[] = "EvPurpleBG";
constexpr char RED[] = "EvRedBG";
constexpr char GREEN[] = "EvGreenBG";

// The fold stops at the first state type that matches.
template <class... States>
bool IsAny(const StateController& state)
{
    return (state.Is<States>() || ...);
}

} // namespace

void BackgroundView::Describe(TypeBuilder<BackgroundView>& type)
{
    // The mask may be left empty, so UpdateBackground tests it; the materials are required, and
    // LookOf hands them out untested.
    type.Field("mask", &Self::_mask);
    type.Field("genericBackground", &Self::_genericBackground).Required();
    type.Field("guildGenericBackground", &Self::_guildGenericBackground).Required();
    type.Field("guildEnlistmentBackground", &Self::_guildEnlistmentBackground).Required();
    type.Field("guildWarChoiceBackground", &Self::_guildWarChoiceBackground).Required();
    type.Field("eventBackground", &Self::_eventBackground).Required();
    type.Field("arenaGenericBackground", &Self::_arenaGenericBackground).Required();
}

void BackgroundView::OnCustomTesselReady()
{
    VantorComplientView::OnCustomTesselReady();
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    _arenaConfigModel = GetModel<ArenaConfigModel>();
    teamDeploymentModel = GetModel<TeamDeploymentModel>();
    campaignModel = GetModel<CampaignsConfigModel>();
    eventModel = GetTesselModel<EventModel>(this);
    guildConfigModel = GetModel<GuildsConfigModel>();
    _image = &Owner().RequireComponent<Image>();
    _image->SetSprite(nullptr);
    // The handlers are bound only after the model handles are filled, because each one leads
    // through LookOf to teamDeploymentModel and its neighbours.
    StateMachine().onStateChanged.Add({this, &Self::OnApplicationStateChanged});
    _playerSessionModel->currentEventMissionChanged.Bind({this, &Self::OnSelectedMissionChanged});
    _playerSessionModel->currentGuildPvpAssignmentMissionChanged.Bind(
        {this, &Self::OnSelectedAssignmentMissionChanged});
    _playerSessionModel->currentPveMissionChanged.Bind({this, &Self::OnSelectedMissionChanged});
    // The state may have been entered before the handlers were bound, so the first look is applied
    // by hand.
    UpdateBackground();
}

void BackgroundView::OnCustomDestroy()
{
    VantorComplientView::OnCustomDestroy();
    StateMachine().onStateChanged.RemoveAll(this);
    // The handle is still empty when the view is destroyed before OnCustomTesselReady has run.
    if (_playerSessionModel) {
        _playerSessionModel->currentEventMissionChanged.UnbindAll(this);
        _playerSessionModel->currentGuildPvpAssignmentMissionChanged.UnbindAll(this);
        _playerSessionModel->currentPveMissionChanged.UnbindAll(this);
    }
}

// UpdateBackground does nothing while the view is inactive, so changes missed in that time are
// caught up here. The first enabling can come before the image is known, hence the test.
void BackgroundView::OnEnable()
{
    if (_image) {
        UpdateBackground();
    }
}

// The arguments are not needed, since UpdateBackground asks the state machine for the current
// state itself.
void BackgroundView::OnApplicationStateChanged(StateController* /*fromState*/, StateController& /*toState*/)
{
    UpdateBackground();
}

void BackgroundView::OnSelectedMissionChanged(uint32_t /*missionId*/)
{
    UpdateBackground();
}

void BackgroundView::OnSelectedAssignmentMissionChanged(int /*missionIndex*/)
{
    UpdateBackground();
}

/// The first row that the state is, or derives from, decides.
BackgroundView::Look BackgroundView::LookOf(const StateController* state) const
{
    // Without a state the generic look applies; the test also guards the dereferences in the rows
    // below.
    if (!state) {
        return {_genericBackground, BLUE, Detail::CLEARED};
    }
    if (IsAny<GPVPEnlistmentState, GuildEnlistmentCollectionState>(*state)) {
        return {_guildEnlistmentBackground, GREEN, Detail::KEPT};
    }
    if (IsAny<GuildWarChoiceState>(*state)) {
        return {_guildWarChoiceBackground, GREEN, Detail::KEPT};
    }
    if (IsAny<GuildHUBState, GuildInfoState>(*state)) {
        return {_guildGenericBackground, GREEN, Detail::KEPT};
    }
    // Deployment serves several game modes, so the battle context decides rather than the state.
    // For example, a context in EVENT mode gives the event material, the purple event and a
    // cleared detail slot. A missing context counts as CAMPAIGN and falls through to the generic
    // blue look.
    if (IsAny<TeamDeploymentState>(*state)) {
        const Ref<BattleContext> context = teamDeploymentModel->CurrentBattleContext();
        const GameMode mode = context ? context->mode : GameMode::CAMPAIGN;
        if (mode == GameMode::GUILD_ENLIST || mode == GameMode::GUILD_PVP) {
            return {_guildGenericBackground, GREEN, Detail::CLEARED};
        }
        if (mode == GameMode::EVENT) {
            return {_eventBackground, PURPLE, Detail::CLEARED};
        }
        if (mode == GameMode::PVP) {
            return {_arenaGenericBackground, RED, Detail::CLEARED};
        }
        return {_genericBackground, BLUE, Detail::CLEARED};
    }
    // ARENA is only a wish: if the mission yields no artwork, UpdateBackground clears the slot as
    // it does for CLEARED.
    if (IsAny<EventMissionChoiceState>(*state)) {
        return {_eventBackground, PURPLE, Detail::ARENA};
    }
    if (IsAny<DailyMissionChoiceState, PVEMissionChoiceState>(*state)) {
        return {_genericBackground, BLUE, Detail::ARENA};
    }
    if (IsAny<GuildEnlistementMissionChoiceState>(*state)) {
        return {_guildGenericBackground, GREEN, Detail::ARENA};
    }
    if (IsAny<EventCampaignChoiceState, EventChildCampaignChoiceState>(*state)) {
        return {_eventBackground, PURPLE, Detail::CLEARED};
    }
    if (IsAny<SoloPVPMainState>(*state)) {
        return {_arenaGenericBackground, RED, Detail::CLEARED};
    }
    return {_genericBackground, BLUE, Detail::CLEARED};
}

void BackgroundView::UpdateBackground()
{
    if (!IsActiveAndEnabled() || !_image) {
        return;
    }
    const StateController* state = StateMachine().CurrentState().Get();
    const Look look = LookOf(state);
    // Each update starts from a fresh copy, so the textures set below do not reach the configured
    // material, and those of the previous look do not carry over.
    _image->SetMaterial(look.material->Copy());
    Material& material = _image->GetMaterial();
    // This has to follow SetMaterial, because the artwork is written into the image's current
    // material. The artwork is looked up and loaded only for ARENA looks.
    const bool hasArena = look.detail == Detail::ARENA && UpdateMissionChoiceBackground();
    // The event goes out on every update, even when the look is the same as before.
    GameAccessor::Dispatch(SendSingleEventCommand{.eventName = look.event, .isDelayed = true});
    if (_mask) {
        material.SetTexture(ShaderModel::backgroundTex,
                            Ref<Texture>(_mask->GetMaterial().GetTexture(ShaderModel::mainTex)));
    }
    // KEPT leaves the material's own detail texture alone. On PVEMissionChoiceState with a mission
    // whose arena has no backgroundPath, detail is ARENA and hasArena is false, so the slot is
    // cleared.
    if (look.detail != Detail::KEPT && !hasArena) {
        material.SetTexture(ShaderModel::detailTex, nullptr);
    }
    // Only SoloPVPMainState keeps the portrait; with no state at all it is cleared too.
    if (!state || !state->Is<SoloPVPMainState>()) {
        material.SetTexture(ShaderModel::portraitTex, nullptr);
    }
}

// The mission comes from the current battle context, not from the id that the change handlers
// receive. Each failure returns false before the slot is touched, and the caller then clears it.
bool BackgroundView::UpdateMissionChoiceBackground()
{
    const Ref<AMissionConfig> mission = MissionsHelper::GetCurrentMissionConfig(
        teamDeploymentModel->CurrentBattleContext().Get(), *campaignModel, *eventModel, *guildConfigModel);
    if (!mission) {
        return false;
    }
    const Ref<ArenaConfig> arena = _arenaConfigModel->GetArenaConfigById(mission->arenaId);
    if (!arena || arena->backgroundPath.empty()) {
        return false;
    }
    Ref<Texture2D> texture = Assets().Load<Texture2D>(arena->backgroundPath);
    if (!texture) {
        return false;
    }
    _image->GetMaterial().SetTexture(ShaderModel::detailTex, std::move(texture));
    return true;
}

} // namespace Halberd
