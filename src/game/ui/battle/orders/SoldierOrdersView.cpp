/*
 * Runs the bar of soldier order buttons through a battle. Blue soldiers become entries in
 * _soldierOrders once assembled; taps, mode switches, tags and deaths act on those entries, and
 * battle states show, hide and finally clear them. _orderMode sums up the buttons' auto flags and
 * decides which way the next mode switch goes. A cast made by hand lights a spotlight that
 * OnUpdate keeps on the soldier, with a battle pause that EndSpotlight releases. The tap counts
 * leave in a tracking event at OUTRO.
 */
#include "game/ui/battle/orders/SoldierOrdersView.h"

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/modules/BlackboardModule.h"
#include "ai/runtime/world/Environment.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "ai/runtime/world/Team.h"
#include "base/containers/Lists.h"
#include "engine/render/Screen.h"
#include "engine/render/materials/Material.h"
#include "engine/render/scene/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/tessel/Timer.h"
#include "game/battle/assembly/SoldierPostAgentCreationController.h"
#include "game/battle/modules/AbilityModule.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/services/pause/BattlePauseService.h"
#include "game/data/abilities/AbilityHelper.h"
#include "game/data/battle/AbilityModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/orders/SoldierOrdersModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/tracking/PopulationsModel.h"
#include "game/flow/events/OrderEvents.h"
#include "game/helpers/battle/BlackboardHelper.h"
#include "game/helpers/battle/JobHelper.h"
#include "game/helpers/battle/TagHelper.h"
#include "game/helpers/battle/TeamHelper.h"
#include "game/kit/toolkit/buttons/HB_BaseButton.h"
#include "game/kit/toolkit/buttons/orders/OrderSelectionButtons.h"
#include "game/ui/battle/abilities/SoldierAbilityChannelBehaviour.h"
#include "game/ui/battle/abilities/SoldierActiveAbilityView.h"
#include "game/ui/battle/orders/SoldierOrderButtonView.h"
#include "game/ui/battle/soldier-views/AbstractSoldierView.h"
#include "game/ui/tutorial/TutorialElementView.h"

namespace Halberd {

using Quillon::Agent;
using Quillon::ArchetypeModule;
using Quillon::Environment;
using Quillon::EnvironmentManager;

namespace {

constexpr char DEPLOY_TAG[] = "DEPLOY";
constexpr char DEPLOY_TANK_TAG[] = "DEPLOY_TANK";
constexpr char SHOW_TAG[] = "SOLDIER_ORDER_SHOW";
constexpr char HIDE_TAG[] = "SOLDIER_ORDER_HIDE";
constexpr char MODE_LABEL_PATH[] = "Pivot/Mode";
constexpr char AUTO_LABEL[] = "AUTO";
constexpr char MANUAL_LABEL[] = "MANUAL";
constexpr char TUTORIAL_PREFIX[] = "soldier_order_";
const Engine::PropertyId SPOTLIGHT_PARAMS("_Params");

// Searches inactive children as well, so an entry switched off by HIDE_TAG is still found. The
// result is null when the entry has no such view.
SoldierOrderButtonView* ButtonViewOf(SceneObject& entry)
{
    return entry.GetComponentInChildren<SoldierOrderButtonView>(Inactive::INCLUDE);
}

// Accepts null because the mode button does not exist until the first soldier's entry is made.
void SetActive(SceneObject* object, bool isActive)
{
    if (object) {
        object->SetActive(isActive);
    }
}

// An agent without a health module counts as alive here, so RunAutoMode still handles it.
bool IsDead(const Agent& agent)
{
    const Ref<HealthModule> health = agent.GetModule<HealthModule>();
    return health && !health->IsAlive();
}

} // namespace

void SoldierOrdersView::Describe(TypeBuilder<SoldierOrdersView>& type)
{
    type.Field("soldierOrderTemplate", &Self::_soldierOrderTemplate);
    type.Field("modeButtonTemplate", &Self::_modeButtonTemplate);
    type.Field("hub", &Self::_hub);
    type.Field("bar", &Self::_bar);
    type.Field("spotlight", &Self::_spotlight);
    type.Field("simpleModeButton", &Self::simpleModeButton);
    type.Field("fullAuto", &Self::fullAuto);
}

void SoldierOrdersView::OnCustomTesselReady()
{
    VantorComplientView::OnCustomTesselReady();
    _battlePauseService = GetTesselService<BattlePauseService>();
    _battleModel = GetTesselModel<BattleModel>(this);
    _soldierOrdersModel = GetTesselModel<SoldierOrdersModel>(this);
    abilityModel = GetModel<AbilityModel>();

    // Layer 0 is tried first. If it has no world yet, the bar waits for the first
    // environmentAdded, whatever its layer, and the flag tells OnCustomDestroy that this
    // subscription is still open.
    const Ref<Environment> world = EnvironmentManager::Instance().GetEnvironment(0);
    if (world) {
        BindEnvironment(*world);
    } else {
        _isEnvironmentAwaited = true;
        EnvironmentManager::Instance().environmentAdded.SetBound({this, &Self::OnEnvironmentAdded}, true);
    }
    _battleModel->battleStateChanged.SetBound({this, &Self::OnBattleStateChanged}, true);
    if (simpleModeButton) {
        simpleModeButton->onClick.Add({this, &Self::OnSimpleModeButtonClicked});
    }
    if (_soldierOrdersModel) {
        _soldierOrdersModel->setAutoMode.SetBound({this, &Self::OnSetAutoMode}, true);
    }
}

void SoldierOrdersView::OnCustomDestroy()
{
    VantorComplientView::OnCustomDestroy();
    if (_battleModel) {
        _battleModel->battleStateChanged.Unbind({this, &Self::OnBattleStateChanged});
    }
    if (_soldierOrdersModel) {
        _soldierOrdersModel->setAutoMode.Unbind({this, &Self::OnSetAutoMode});
    }
    if (_isEnvironmentAwaited) {
        EnvironmentManager::Instance().environmentAdded.Unbind({this, &Self::OnEnvironmentAdded});
    }
    // BindEnvironment sets _environment, so a bar destroyed while it still waits for a world skips
    // this part.
    if (_environment) {
        for (const Ref<Quillon::Team>& team : _environment->Teams()) {
            team->agentAdded.Unbind({this, &Self::OnAgentAdded});
        }
        _environment->agentRemoved.Unbind({this, &Self::OnAgentRemoved});
    }
    // The spotlight's pause goes with the bar.
    EndSpotlight();
}

// Unbinds before it binds the world, so one world feeds the bar and later ones are ignored.
void SoldierOrdersView::OnEnvironmentAdded(int layerId)
{
    EnvironmentManager& worlds = EnvironmentManager::Instance();
    worlds.environmentAdded.Unbind({this, &Self::OnEnvironmentAdded});
    _isEnvironmentAwaited = false;
    if (const Ref<Environment> world = worlds.GetEnvironment(layerId)) {
        BindEnvironment(*world);
    }
}

void SoldierOrdersView::BindEnvironment(Environment& environment)
{
    // Agents already in the world were announced before the bar was there.
    _environment = &environment;
    // _environment has to be set before these subscriptions, since an agent added through them can
    // lead straight to CreateSoldierOrder, which dereferences it.
    for (const Ref<Quillon::Team>& team : environment.Teams()) {
        team->agentAdded.SetBound({this, &Self::OnAgentAdded}, true);
    }
    environment.agentRemoved.SetBound({this, &Self::OnAgentRemoved}, true);
}

// Lets through blue soldiers with a body. One whose assembly has not finished is deferred, since
// CreateSoldierOrder looks up the blackboard, archetype and health modules once and does not come
// back for one that arrives later.
void SoldierOrdersView::OnAgentAdded(Agent& agent)
{
    if (agent.jobName != JobHelper::SOLDIER || agent.teamName != TeamHelper::BLUE || !agent.HasBody()) {
        return;
    }
    auto* assembly = agent.actor->sceneObject->GetComponent<SoldierPostAgentCreationController>();
    if (!assembly || assembly->initialize()) {
        OnAgentInitialized(agent);
        return;
    }
    assembly->initialized.SetBound({this, &Self::OnAgentInitialized}, true);
}

void SoldierOrdersView::OnAgentInitialized(Agent& agent)
{
    if (agent.HasBody()) {
        if (auto* assembly = agent.actor->sceneObject->GetComponent<SoldierPostAgentCreationController>()) {
            assembly->initialized.Unbind({this, &Self::OnAgentInitialized});
        }
    }
    // An id already listed is dropped, so a repeated call does not give a soldier a second entry.
    if (Contains(_agentsId, agent.id)) {
        return;
    }
    // Without this flag the soldier gets no button. It is put on auto cast through the tag, and
    // its id is kept so that a repeat is recognised.
    if (!_isFastRPGPopulation) {
        _agentsId.push_back(agent.id);
        if (const Ref<ArchetypeModule> archetype = agent.GetModule<ArchetypeModule>()) {
            archetype->AddTag(AbilityHelper::AUTO_CAST_TAG);
        }
        return;
    }
    if (!_modeButton) {
        CreateModeButton();
    }
    CreateSoldierOrder(agent);
}

// Drops the assembly and death subscriptions, including one for an assembly still under way. The
// entry itself stays in _soldierOrders, which is why code that walks the list tests the portrait
// and the agent before using them.
void SoldierOrdersView::OnAgentRemoved(Agent& agent)
{
    if (agent.jobName != JobHelper::SOLDIER) {
        return;
    }
    if (agent.HasBody()) {
        if (auto* assembly = agent.actor->sceneObject->GetComponent<SoldierPostAgentCreationController>()) {
            assembly->initialized.Unbind({this, &Self::OnAgentInitialized});
        }
    }
    if (const Ref<HealthModule> health = agent.GetModule<HealthModule>()) {
        health->killed.Unbind({this, &Self::OnSoldierKilled});
    }
}

// Made just before the first soldier's entry and left inactive until BATTLE_RUNNING. The tap
// counters restart here, so they cover the life of one mode button.
void SoldierOrdersView::CreateModeButton()
{
    SceneObject& button = Instantiate(*_modeButtonTemplate, &Owner());
    button.SetParent(_hub.Get(), Keep::LOCAL_PLACE);
    button.SetSiblingIndex(0);
    button.transform.SetLocalScale(Vector3(1));
    button.SetActive(false);
    if (auto* click = button.GetComponentInChildren<HB_BaseButton>(Inactive::INCLUDE)) {
        click->onClick.Add({this, &Self::OnModeButtonClicked});
    }
    _modeButton = &button;
    modeSwitches = 0;
    autoSoldier = {};
    abilityTrigger = {};
}

void SoldierOrdersView::CreateSoldierOrder(Agent& agent)
{
    SceneObject& entry = Instantiate(*_soldierOrderTemplate, &Owner());
    entry.SetParent(_bar.Get(), Keep::LOCAL_PLACE);
    entry.transform.SetLocalScale(Vector3(1));

    const Ref<Quillon::BlackboardModule> blackboard = agent.GetModule<Quillon::BlackboardModule>();
    const Ref<SoldierConfig> config =
        blackboard ? blackboard->data->Get<SoldierConfig>(BlackboardHelper::SOLDIER) : nullptr;
    // The config goes in before the agent, since SoldierOrderButtonView::SetAgent reads the
    // portrait from it. The taps are bound after SetAgent, which creates the button that
    // BindEntryTaps dereferences.
    for (AbstractSoldierView* view : entry.GetComponentsInChildren<AbstractSoldierView>(Inactive::INCLUDE)) {
        view->SetSoldier(config);
        view->SetAgent(*_environment, agent);
        if (auto* buttonView = dynamic_cast<SoldierOrderButtonView*>(view)) {
            BindEntryTaps(*buttonView);
            buttonView->spotlight = {this,
                                     [this](bool enabled, Agent* target) { AbilityCastSpotlight(enabled, target); }};
        }
    }
    CheckAutos();

    auto* button = entry.GetComponentInChildren<HB_SelectSoldierOrderButton>(Inactive::INCLUDE);
    auto* channel = entry.GetComponentInChildren<SoldierAbilityChannelBehaviour>(Inactive::INCLUDE);
    // The icon comes from the channel behaviour; an entry that lacks either part keeps its
    // button's icon as it is.
    if (button && channel) {
        button->SetIcon(channel->GetIcon());
    }

    _agentsId.push_back(agent.id);
    _soldierOrders.push_back({.portrait = &entry, .agent = &agent, .role = config ? config->roleId : 0});

    if (const Ref<ArchetypeModule> archetype = agent.GetModule<ArchetypeModule>()) {
        archetype->BindTagAdded(DEPLOY_TAG, {this, &Self::OnDeployTag});
        archetype->BindTagAdded(DEPLOY_TANK_TAG, {this, &Self::OnDeployTag});
        archetype->BindTagAdded(SHOW_TAG, {this, &Self::OnShowTag});
        archetype->BindTagAdded(HIDE_TAG, {this, &Self::OnHideTag});
    }
    if (const Ref<HealthModule> health = agent.GetModule<HealthModule>()) {
        health->killed.SetBound({this, &Self::OnSoldierKilled}, true);
    }

    if (button) {
        RegisterTutorialElement(*button, config ? config->EditorName() : std::string());
    }
    // A new entry starts hidden and waits for the next ShowEntries(true), which BATTLE_RUNNING
    // brings.
    ShowHideButton(entry, false);
}

// A new element is filled in before AddComponent attaches it, so the scene object receives it
// complete. An editor name of Medic, for example, gives the prefix soldier_order_Medic. On an
// existing element the button's rectangle joins the hit zones already there.
void SoldierOrdersView::RegisterTutorialElement(HB_SelectSoldierOrderButton& button, const std::string& editorName)
{
    // The soldier's button is no button of the buttons service, which the element's own registration leaves to it.
    SceneObject& target = button.Owner();
    Ref<TutorialElementView> element = target.GetComponent<TutorialElementView>();
    const bool isNew = !element;
    if (isNew) {
        element = New<TutorialElementView>();
    }
    element->hitZones.push_back(&button.GetRectTransform());
    element->prefix = TUTORIAL_PREFIX + editorName;
    element->isStatic = true;
    element->blink = true;
    if (isNew) {
        target.AddComponent(element);
    }
}

// The view's button must exist by now. The callback keeps a handle instead of the reference, so a
// tap that comes after the view is gone does nothing.
void SoldierOrdersView::BindEntryTaps(SoldierOrderButtonView& view)
{
    // The bar counts a tap before the button changes, and reads the team's mode after.
    const Handle<SoldierOrderButtonView> handle = &view;
    view.soldierOrderButton()->OnClick = {this, [this, handle](const PointerEvent& event) {
                                              if (!handle) {
                                                  return;
                                              }
                                              CountOrderClick(*handle);
                                              handle->OnButtonClicked(event);
                                              CheckAutos();
                                          }};
}

// Reads the button's state before OnButtonClicked changes it. A tap on a ready button counts in
// abilityTrigger, a tap on an unready one off auto counts in autoSoldier, and a tap on an unready
// one already on auto counts in neither. The slot is the entry's present place in the bar, not its
// agent: a ready button in place 2 raises abilityTrigger at 2, whichever soldier SortByRole has
// put there.
void SoldierOrdersView::CountOrderClick(const SoldierOrderButtonView& view)
{
    fullAuto = false;
    const int slot = view.Owner().SiblingIndex();
    // One bound serves both counters, so they need the same length. A slot outside it goes
    // uncounted, although the tap has already cleared fullAuto.
    if (slot < 0 || slot >= std::ssize(abilityTrigger)) {
        return;
    }
    const HB_SelectSoldierOrderButton& button = *view.soldierOrderButton();
    if (button.IsReady()) {
        ++At(abilityTrigger, slot);
    } else if (!button.OnAuto()) {
        ++At(autoSoldier, slot);
    }
}

// One button off auto is enough for MANUAL. With three soldiers, two of them on auto, the mode is
// MANUAL, and the next press of the mode button puts the living ones on auto. An empty list gives
// AUTO.
void SoldierOrdersView::CheckAutos()
{
    bool allOnAuto = true;
    for (const SoldierOrder& order : _soldierOrders) {
        const SoldierOrderButtonView* view = order.portrait ? ButtonViewOf(*order.portrait) : nullptr;
        if (view && !view->soldierOrderButton()->OnAuto()) {
            allOnAuto = false;
        }
    }
    _orderMode = allOnAuto ? SoldierOrderMode::AUTO : SoldierOrderMode::MANUAL;
    SetModeLabel(allOnAuto ? AUTO_LABEL : MANUAL_LABEL);
}

// Does nothing before the mode button exists, so callers can settle the mode without checking for
// it.
void SoldierOrdersView::SetModeLabel(std::string_view text) const
{
    if (!_modeButton) {
        return;
    }
    if (SceneObject* label = _modeButton->Find(MODE_LABEL_PATH)) {
        label->RequireComponent<Text>().SetText(std::string(text));
    }
}

// NONE asks SwitchMode to reverse the present mode instead of forcing one.
void SoldierOrdersView::OnModeButtonClicked(int)
{
    ++modeSwitches;
    fullAuto = false;
    SwitchMode(SoldierOrderMode::NONE);
}

// Changes what is drawn and nothing else: the soldiers keep their auto or manual state while the
// entries are hidden.
void SoldierOrdersView::OnSimpleModeButtonClicked(int)
{
    _onSimpleMode = !_onSimpleMode;
    ShowEntries(!_onSimpleMode);
}

// With NONE, MANUAL leads to auto and AUTO leads to manual. A forced mode runs even when it is
// already the present one, which brings buttons that were switched singly back into line.
void SoldierOrdersView::SwitchMode(SoldierOrderMode forcedMode)
{
    const bool toAuto = forcedMode == SoldierOrderMode::AUTO ||
                        (forcedMode == SoldierOrderMode::NONE && _orderMode == SoldierOrderMode::MANUAL);
    if (toAuto) {
        RunAutoMode();
    } else {
        RunManualMode();
    }
}

void SoldierOrdersView::RunAutoMode()
{
    _orderMode = SoldierOrderMode::AUTO;
    // Walks a copy, because a cast inside the loop can set off other handlers, and a change to
    // _soldierOrders would invalidate an iteration over the list itself.
    for (const SoldierOrder& order : std::vector(_soldierOrders)) {
        SoldierOrderButtonView* view = order.portrait ? ButtonViewOf(*order.portrait) : nullptr;
        // A dead soldier is passed over, so it gets no tag and its button is left as it was at
        // death.
        if (!order.agent || !view || IsDead(*order.agent)) {
            continue;
        }
        HB_SelectSoldierOrderButton& button = *view->soldierOrderButton();
        const Ref<ArchetypeModule> archetype = order.agent->GetModule<ArchetypeModule>();
        if (archetype) {
            archetype->AddTag(AbilityHelper::AUTO_CAST_TAG);
        }
        // A ability that is ready is cast during the switch itself; an unready one just leaves the
        // soldier on auto for later.
        if (button.IsReady()) {
            if (archetype) {
                archetype->AddTag(AbilityHelper::ACTIVE_ABILITY_TAG);
            }
            // On auto while it channels, so that the cast raises no spotlight.
            button.SetAuto(true);
            if (const Ref<AbilityModule> abilities = order.agent->GetModule<AbilityModule>()) {
                abilities->ChannelByMode(AbilityMode::ACTIVE);
            }
            button.SetAuto(false);
            button.Ready(false);
        }
        // The branch above leaves the flag off, so this line is what brings the button back in
        // line with AUTO_CAST_TAG.
        button.SetAuto(true);
    }
    SetModeLabel(AUTO_LABEL);
}

// Handles the tag and the button separately, so an entry whose agent is gone still has its button
// switched. Unlike RunAutoMode it casts nothing and does not set readiness, so a ready ability
// waits for the player's tap.
void SoldierOrdersView::RunManualMode()
{
    _orderMode = SoldierOrderMode::MANUAL;
    for (const SoldierOrder& order : _soldierOrders) {
        SoldierOrderButtonView* view = order.portrait ? ButtonViewOf(*order.portrait) : nullptr;
        if (order.agent) {
            if (const Ref<ArchetypeModule> archetype = order.agent->GetModule<ArchetypeModule>()) {
                archetype->RemoveTag(AbilityHelper::AUTO_CAST_TAG);
            }
        }
        if (view) {
            view->soldierOrderButton()->SetAuto(false);
        }
    }
    SetModeLabel(MANUAL_LABEL);
}

// Switches the canvases and not the scene object, so the entry stays active while it is hidden.
// OnShowTag and OnHideTag use the object's active flag instead, so an entry is visible when both
// allow it.
void SoldierOrdersView::ShowHideButton(SceneObject& entry, bool show) const
{
    for (Canvas* canvas : entry.GetComponentsInChildren<Canvas>()) {
        canvas->SetEnabled(show);
    }
}

void SoldierOrdersView::ShowEntries(bool show) const
{
    for (const SoldierOrder& order : _soldierOrders) {
        if (order.portrait) {
            ShowHideButton(*order.portrait, show);
        }
    }
}

// Rearranges the siblings in the bar and leaves _soldierOrders in order of creation. Attackers go
// to the end, heavies behind them, and specialists one by one to the front, which reverses the
// specialists among themselves. With S, A and H for specialist, attacker and heavy, entries
// created as S1, A1, H1, S2, A2 end up as S2, S1, A1, A2, H1. Other roles stay between the
// specialists and the attackers.
void SoldierOrdersView::SortByRole() const
{
    for (const uint32_t role : {ATTACKER_ROLE, HEAVY_ROLE}) {
        for (const SoldierOrder& order : _soldierOrders) {
            if (order.role == role && order.portrait) {
                order.portrait->SetAsLastSibling();
            }
        }
    }
    for (const SoldierOrder& order : _soldierOrders) {
        if (order.role == SPECIALIST_ROLE && order.portrait) {
            order.portrait->SetSiblingIndex(0);
        }
    }
}

void SoldierOrdersView::OnBattleStateChanged(BattleStateType state)
{
    switch (state) {
    case BattleStateType::OUT_OF_BATTLE:
    case BattleStateType::TRANSITIONNING:
    case BattleStateType::CINEMATIC:
        SetActive(_modeButton.Get(), false);
        ShowEntries(false);
        // Releases the spotlight's pause, so that it is not carried out of the running battle.
        EndSpotlight();
        break;
    case BattleStateType::INTRO:
        SetActive(_modeButton.Get(), false);
        ShowEntries(false);
        break;
    case BattleStateType::BATTLE_RUNNING:
        SortByRole();
        // Without an orders model the mode button is shown.
        SetActive(_modeButton.Get(), !_soldierOrdersModel || !_soldierOrdersModel->disableSwitchModeButton);
        if (simpleModeButton) {
            simpleModeButton->Owner().SetActive(!_soldierOrders.empty());
        }
        ShowEntries(true);
        break;
    case BattleStateType::OUTRO:
        // The spotlight ends first because Destroy does not release its pause. The counts are sent
        // while the bar still stands, and Destroy then clears the entries.
        EndSpotlight();
        Dispatch(New<SoldierOrdersEvent>(SoldierOrdersEvent::FILL_TRACKING, fullAuto, modeSwitches, autoSoldier,
                                         abilityTrigger));
        Destroy();
        break;
    default:
        break;
    }
}

// The pointer refers into _soldierOrders, so it holds until that list changes and must not be
// stored. A result other than null has a portrait, which lets the tag and death handlers use it
// unchecked.
SoldierOrdersView::SoldierOrder* SoldierOrdersView::FindOrder(uint32_t agentId)
{
    for (SoldierOrder& order : _soldierOrders) {
        if (order.portrait && order.agent && order.agent->id == agentId) {
            return &order;
        }
    }
    return nullptr;
}

// Either tag hides the entry and ends the watch on both, so the second one to arrive has no
// effect.
void SoldierOrdersView::OnDeployTag(ArchetypeModule& module)
{
    module.UnbindTagAdded(DEPLOY_TAG, {this, &Self::OnDeployTag});
    module.UnbindTagAdded(DEPLOY_TANK_TAG, {this, &Self::OnDeployTag});
    if (SoldierOrder* order = module.owner ? FindOrder(module.owner->id) : nullptr) {
        ShowHideButton(*order->portrait, false);
    }
}

// Works once per soldier: the handler unbinds itself, and a later tag of the same name is not
// heard.
void SoldierOrdersView::OnShowTag(ArchetypeModule& module)
{
    module.UnbindTagAdded(SHOW_TAG, {this, &Self::OnShowTag});
    if (SoldierOrder* order = module.owner ? FindOrder(module.owner->id) : nullptr) {
        order->portrait->SetActive(true);
    }
}

// Fires once, like OnShowTag. The inactive entry stays in the list, where ButtonViewOf still
// reaches its view.
void SoldierOrdersView::OnHideTag(ArchetypeModule& module)
{
    module.UnbindTagAdded(HIDE_TAG, {this, &Self::OnHideTag});
    if (SoldierOrder* order = module.owner ? FindOrder(module.owner->id) : nullptr) {
        order->portrait->SetActive(false);
    }
}

// The entry stays in the bar and in the list after a death. No flag is kept for it, since
// RunAutoMode asks the health module again through IsDead.
void SoldierOrdersView::OnSoldierKilled(HealthModule& module)
{
    module.killed.Unbind({this, &Self::OnSoldierKilled});
    SoldierOrder* order = module.owner ? FindOrder(module.owner->id) : nullptr;
    if (!order) {
        return;
    }
    if (SoldierOrderButtonView* view = ButtonViewOf(*order->portrait)) {
        view->soldierOrderButton()->Death();
    }
    if (auto* ability = order->portrait->GetComponentInChildren<SoldierActiveAbilityView>(Inactive::INCLUDE)) {
        ability->Stop();
    }
}

// Called when a cast by hand starts and again from OnUpdate, so the light follows a soldier or a
// camera that moves. A missing target, body, camera or spotlight image ends the effect together
// with its pause, so the battle is not held with nothing lit.
void SoldierOrdersView::AbilityCastSpotlight(bool enabled, Agent* target)
{
    const Camera* camera = Camera::Main();
    if (!enabled || !target || !camera || !target->HasBody() || !_spotlight) {
        EndSpotlight();
        return;
    }
    const Screen& screen = Global<Screen>();
    const Vector3 point = camera->WorldToScreenPoint(target->actor->sceneObject->transform.Position());
    const float width = static_cast<float>(screen.Width());
    const float height = static_cast<float>(screen.Height());
    // The spotlight's own material: the shared one would light every image.
    if (const Ref<Material>& material = _spotlight->OwnMaterial()) {
        // The position is passed as a share of the screen, followed by the aspect ratio and the
        // size. On a 1920 by 1080 screen, a soldier at pixel 960, 270 gives 0.5, 0.25 and about
        // 1.78 ahead of SPOTLIGHT_SIZE.
        material->SetVector(SPOTLIGHT_PARAMS,
                            Vector4(point.x / width, point.y / height, width / height, SPOTLIGHT_SIZE));
    }
    _spotlightTarget = target;
    _spotlight->SetEnabled(true);
}

// Clearing the previous target as well makes the same soldier's next cast count as a new one in
// OnUpdate. Battle states call this with no spotlight showing too, so it has to work from an empty
// state.
void SoldierOrdersView::EndSpotlight()
{
    _spotlightTarget.Reset();
    _previousSpotlightTarget.Reset();
    if (_spotlight) {
        _spotlight->SetEnabled(false);
    }
    _spotlightPause.Release();
}

void SoldierOrdersView::OnUpdate()
{
    if (!_spotlightTarget) {
        return;
    }
    if (!_spotlightTimer) {
        _spotlightTimer = New<Tessel::Timer>(SPOTLIGHT_DURATION, SPOTLIGHT_DURATION, false);
        _spotlightTimer->stopped.Bind({this, &Self::OnSpotlightTimerStopped});
    }
    // This call may end the spotlight, for example when the soldier has lost its body. Both
    // targets are then empty, so the comparison below finds no change and no pause is taken.
    AbilityCastSpotlight(true, _spotlightTarget.Get());
    // A new target while the timer runs restarts the time and takes no further pause. Otherwise
    // the pause is taken, unless the ability model is in auto mode, and the timer starts. A second
    // cast by the soldier already lit is no change of target, so it does not extend the time.
    if (_spotlightTarget != _previousSpotlightTarget) {
        if (_spotlightTimer->IsRunning()) {
            _spotlightTimer->Reset(true);
        } else {
            if (!abilityModel->IsAutoMode() && _battlePauseService) {
                _spotlightPause.Take(*_battlePauseService);
            }
            _spotlightTimer->Start();
        }
    }
    _previousSpotlightTarget = _spotlightTarget;
}

// Dropping the timer makes OnUpdate build a fresh one for the next target.
void SoldierOrdersView::OnSpotlightTimerStopped(Tessel::Timer& timer)
{
    timer.Dispose();
    _spotlightTimer.Reset();
    EndSpotlight();
}

// Clears the bar's content and leaves its subscriptions to the world and the battle model to
// OnCustomDestroy. The death handlers come off before the entries they would look up are gone.
// Agents are found again by id, and one no longer in the world is skipped.
void SoldierOrdersView::Destroy()
{
    for (const uint32_t agentId : _agentsId) {
        const Ref<Agent> agent = _environment ? _environment->GetAgentById(agentId) : nullptr;
        const Ref<HealthModule> health = agent ? agent->GetModule<HealthModule>() : nullptr;
        if (health) {
            health->killed.Unbind({this, &Self::OnSoldierKilled});
        }
    }
    for (const SoldierOrder& order : _soldierOrders) {
        if (order.portrait) {
            order.portrait->Destroy();
        }
    }
    if (_modeButton) {
        _modeButton->Destroy();
    }
    // With the handle empty and the ids cleared below, a soldier that arrives later would start a
    // new bar with a new mode button and fresh counters.
    _modeButton.Reset();
    _soldierOrders.clear();
    _agentsId.clear();
    if (_spotlightTimer) {
        _spotlightTimer->Dispose();
        _spotlightTimer.Reset();
    }
}

} // namespace Halberd
