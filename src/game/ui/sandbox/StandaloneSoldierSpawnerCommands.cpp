// The interactive half of the sandbox's spawner: pointer releases become orders for the selected soldier, clicks on
// soldiers select them, and the soldier menu's controls act on the selection.

#include "ai/nodes/trees/LocomotionNodes.h"
#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/smart-objects/SmartObjectController.h"
#include "ai/runtime/trees/BehaviourTree.h"
#include "ai/runtime/world/Environment.h"
#include "engine/input/Input.h"
#include "engine/logging/LiveLogger.h"
#include "engine/logging/SharedSymbols.h"
#include "engine/loop/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/render/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/battle/assembly/StandaloneAgentCreationControllers.h"
#include "game/data/abilities/AbilityConfig.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/data/battle/SoldierAgent.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/helpers/battle/BlackboardHelper.h"
#include "game/helpers/battle/TagHelper.h"
#include "game/ui/sandbox/StandaloneCoverMakerBehaviour.h"
#include "game/ui/sandbox/StandaloneSoldierSpawnerView.h"
#include "game/ui/sandbox/StandaloneTargetPositionMarkerBehaviour.h"

namespace Halberd {

namespace {

// Names under which the behaviour module looks up the two trees; they must match the names it
// knows.
constexpr char MOVE_TREE[] = "move";
constexpr char COVER_TREE[] = "cover";

} // namespace

// Sorts a pointer release by what its ray hits: the spawn marker, a cover marker or the ground. A
// hit on anything else gives no order.
void StandaloneSoldierSpawnerView::CheckClick()
{
    if (_locked || IsLockByUI()) {
        return;
    }
    const std::optional<Vector2> position = ReleasedPointer();
    if (!position) {
        return;
    }
    // A release on the spawn marker is swallowed, so it does not send the selected soldier
    // walking.
    if (CheckHit(*position, static_cast<const Engine::Collider&>(_spawnMarker->markerCollider()))) {
        return;
    }
    for (const Handle<StandaloneCoverMakerBehaviour>& marker : _coverColliders) {
        // Both handles are tested because the list may hold markers that are gone or that have no
        // collider.
        if (marker && marker->markerCollider && CheckHit(*position, *marker->markerCollider)) {
            ClickOnCover(*marker);
            return;
        }
    }
    if (_groundCollider) {
        if (const std::optional<Vector3> point = CheckHit(*position, *_groundCollider)) {
            ClickOnGround(*point);
        }
    }
}

// Reads the touch on a device and the left mouse button elsewhere. An empty result means that
// nothing was released this frame. On a device a touch count of 2 gives an empty result even if
// the first touch has ended.
std::optional<Vector2> StandaloneSoldierSpawnerView::ReleasedPointer()
{
    const Engine::Input& input = Global<Engine::Input>();
    if (Global<SharedSymbols>().IS_ON_DEVICE) {
        // One finger lifted, and only one.
        const std::optional<Engine::Touch> touch = input.FirstTouch();
        if (input.TouchCount() == 1 && touch && touch->phase == Engine::TouchPhase::ENDED) {
            return touch->position;
        }
        return std::nullopt;
    }
    if (!input.WasReleased(Engine::MouseButton::LEFT)) {
        return std::nullopt;
    }
    return input.MousePosition();
}

// Looks at the control that is selected, not at what lies under the pointer, so the sandbox takes
// no clicks for as long as such a control stays selected.
bool StandaloneSoldierSpawnerView::IsLockByUI() const
{
    // Controls of this engine's canvases keep the default layer, so a control under a canvas counts as well.
    const SceneObject* selected = Global<Engine::EventSystem>().Selected();
    return selected && (selected->layer == Engine::Layer::Named(UI_LAYER).index ||
                        selected->GetComponentInParent<Engine::Canvas>() != nullptr);
}

// Casts one ray from the main camera, limited by RAY_LENGTH and the click mask, and accepts it
// only if it stops at the given collider. Another object on the mask that stands in front
// therefore hides the collider. Without a main camera nothing is hit.
std::optional<Vector3> StandaloneSoldierSpawnerView::CheckHit(Vector2 position, const Engine::Collider& collider) const
{
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) {
        return std::nullopt;
    }
    const std::optional<Engine::RaycastHit> hit =
        Engine::Physics::Raycast(camera->ScreenPointToRay(position), RAY_LENGTH, _mouseClickLayerMask);
    if (!hit || hit->collider.Get() != &collider) {
        return std::nullopt;
    }
    return hit->point;
}

// Orders the selected soldier to walk to the point. The old order must be stopped first:
// StopMoovingBtNodes removes the MOVE tag, and called later it could take away the tag added here.
void StandaloneSoldierSpawnerView::ClickOnGround(Vector3 point)
{
    if (!_selectedSoldier || !_selectedSoldier->agent()) {
        return;
    }
    StopMoovingBtNodes(*_selectedSoldier);
    // The height is dropped, so a hit at (4, 0.3, 7) becomes the target (4, 0, 7).
    const Vector3 ground{point.x, 0, point.z};
    guideFlag->SetActive(true);
    guideFlag->transform.SetPosition(ground);
    // Written before the tag, so whatever reacts to MOVE finds the new target and not the last
    // one.
    _selectedSoldier->blackboardModule()->data->Set<Vector3>(BlackboardHelper::TARGET_POSITION, ground);
    _selectedSoldier->archetypeModule()->AddTag(TagHelper::MOVE);
}

// Works like ClickOnGround, with the cover as the target. All the tests come before the old order
// is stopped, so a marker without a smart object leaves the soldier's current order alone.
void StandaloneSoldierSpawnerView::ClickOnCover(StandaloneCoverMakerBehaviour& marker)
{
    if (!_selectedSoldier || !_selectedSoldier->agent() || !marker.smartObjectController) {
        return;
    }
    const Ref<Quillon::SmartObject> cover = marker.smartObjectController->smartObject;
    if (!cover) {
        return;
    }
    StopMoovingBtNodes(*_selectedSoldier);
    _selectedSoldier->smartObjectModule()->Use(cover);
    const Vector3 position = cover->Position();
    guideFlag->SetActive(true);
    // Only the flag is put at height 0; the blackboard gets the cover's full position.
    guideFlag->transform.SetPosition({position.x, 0, position.z});
    Quillon::DataContainer& blackboard = *_selectedSoldier->blackboardModule()->data;
    blackboard.Set<Quillon::SmartObject>(BlackboardHelper::TARGET_COVER, cover);
    blackboard.Set<Vector3>(BlackboardHelper::TARGET_COVER_POSITION, position);
    _selectedSoldier->archetypeModule()->AddTag(TagHelper::COVER);
}

// Checks both trees, so a ground click also ends a move into cover and a cover click also ends a
// walk. A tag is removed only if its tree was running.
void StandaloneSoldierSpawnerView::StopMoovingBtNodes(StandaloneSoldierAgentCreationController& soldier)
{
    Quillon::BehaviourModule& behaviours = *soldier.behaviourModule();
    if (behaviours.IsBTRunning(MOVE_TREE)) {
        InteruptMoovingTree(MOVE_TREE, soldier);
        soldier.archetypeModule()->RemoveTag(TagHelper::MOVE);
    }
    if (behaviours.IsBTRunning(COVER_TREE)) {
        InteruptMoovingTree(COVER_TREE, soldier);
        soldier.archetypeModule()->RemoveTag(TagHelper::COVER);
    }
}

// Ends the tree's current node and then updates the tree once, so that it handles the end within
// this call and not at a later tick. The soldier must have an agent, which both click handlers
// test.
void StandaloneSoldierSpawnerView::InteruptMoovingTree(const std::string& treeName,
                                                       StandaloneSoldierAgentCreationController& soldier)
{
    Quillon::Agent& agent = *soldier.agent();
    const Ref<Quillon::BehaviourTree> tree = soldier.behaviourModule()->GetBehaviourTree(treeName);
    const Ref<Quillon::AbstractBehaviourNode> node = soldier.behaviourModule()->GetCurrentBTNodes(treeName);
    if (!tree || !node) {
        return;
    }
    if (dynamic_cast<Quillon::MoveStaticActionNode*>(node.Get())) {
        // The walk ends as if it had arrived.
        soldier.locomotionModule()->destinationReached.Execute(*soldier.locomotionModule());
    } else {
        tree->Interupt(agent);
    }
    tree->Update(agent);
}

// Clicking a soldier toggles its selection. With soldier 3 selected, a click on 3 leaves nothing
// selected, while a click on 5 first clears 3 and then selects 5. An id that is not registered
// also ends with nothing selected.
void StandaloneSoldierSpawnerView::ClickOnSoldier(int agentId)
{
    if (_locked) {
        return;
    }
    if (_selectedSoldier) {
        // Read before the selection is cleared, since the comparison needs the old soldier.
        const bool isSame = _selectedSoldier->agentId() == agentId;
        _selectedSoldier->Deselect();
        _spawnMarker->MoveTargetMarker(nullptr);
        HideSoldierMenu();
        _selectedSoldier = nullptr;
        if (isSame) {
            return;
        }
    }
    StandaloneSoldierAgentCreationController* soldier = Registered(agentId);
    if (!soldier) {
        return;
    }
    _selectedSoldier = soldier;
    soldier->Select();
    const Handle<StandaloneSoldierAgentCreationController>* target = _agentIdToTarget.Find(agentId);
    // The map may hold an entry whose handle is empty, so the entry and the handle are both
    // tested.
    const SoldierConfig* targetConfig = target && *target ? (*target)->soldierConfig().Get() : nullptr;
    // The toggles are filled from the states stored per agent. If SetOn raises their handlers,
    // MayToggle finds the stored state equal and nothing is applied twice.
    SetSelectedSoldier(*soldier, StateOf(_agentIdToImmortalToggle, agentId), StateOf(_agentIdToStrafeToggle, agentId),
                       StateOf(_agentIdToFiringToggle, agentId), targetConfig);
    // Resurrection is offered only for a soldier that carries the KILLED tag, and the ability only
    // while it is not running.
    SetButtonInteractibility(*_resurectButton, soldier->archetypeModule()->HasTag(TagHelper::KILLED));
    SetButtonInteractibility(*_launchActiveToggle, !soldier->activeAbilityRunning());
    _spawnMarker->MoveTargetMarker(target && *target ? &(*target)->Owner() : nullptr);
}

// Fills the menu for a newly selected soldier. The soldier must have an agent and a config, as
// neither is tested here. Any team other than BLUE_TEAM is shown in red.
void StandaloneSoldierSpawnerView::SetSelectedSoldier(StandaloneSoldierAgentCreationController& soldier, bool immortal,
                                                      bool strafe, bool firing, const SoldierConfig* targetConfig)
{
    const bool isBlue = soldier.agent()->teamName == BLUE_TEAM;
    for (const Handle<Engine::Image>& image : _soldierTeamBackgroundImages) {
        image->SetColor(isBlue ? Color(0, 0, 1, 1) : Color(1, 0, 0, 1));
    }
    _soldierNameText->SetText(soldier.soldierConfig()->FirstName());
    SetSoldierHealth(soldier.healthModule()->Health(), soldier.healthModule()->MaxHealth());
    _immortalToggle->SetOn(immortal);
    _strafeToggle->SetOn(strafe);
    _firingToggle->SetOn(firing);
    SetSoldierTargetName(targetConfig ? targetConfig->FirstName().text : std::string());
    // Exactly one of the two roots is shown. _soldierMenuIsHide outlives the selection, so a menu
    // that was folded away stays folded for the next soldier.
    _soldierMenuRoot->SetActive(!_soldierMenuIsHide);
    _soldierHideButtonRoot->SetActive(_soldierMenuIsHide);
}

// The range is set before the value, so a health of 900 is not measured against an earlier
// soldier's maximum of 500. The text is rounded: 87.6 of 120 reads "88/120".
void StandaloneSoldierSpawnerView::SetSoldierHealth(float health, float maxHealth)
{
    _soldierHealthSlider->SetWholeNumbers(true);
    _soldierHealthSlider->SetMinValue(0);
    _soldierHealthSlider->SetMaxValue(maxHealth);
    _soldierHealthSlider->SetValue(health);
    _soldierHealthValueText->SetText(fmt::format("{:.0f}/{:.0f}", health, maxHealth));
}

// Health changes of other soldiers are ignored; comparing the module's address tells whether this
// one belongs to the selection.
void StandaloneSoldierSpawnerView::HealthChangedHandler(HealthModule& health)
{
    if (_selectedSoldier && _selectedSoldier->healthModule() == &health) {
        SetSoldierHealth(health.Health(), health.MaxHealth());
    }
}

// Enables the button at the moment of death, for a soldier that was alive when ClickOnSoldier set
// the button.
void StandaloneSoldierSpawnerView::SoldierKilledHandler(HealthModule& health)
{
    if (_selectedSoldier && _selectedSoldier->healthModule() == &health) {
        SetButtonInteractibility(*_resurectButton, true);
    }
}

// Keeps _agentIdToTarget and the menu in step when a target module reports a change. The signal
// brings only the module, so its owner is found by a search through the registered soldiers; a
// module of none of them is ignored.
void StandaloneSoldierSpawnerView::AgentTargetChangedHandler(TargetModule& targetModule)
{
    StandaloneSoldierAgentCreationController* owner = nullptr;
    for (const auto& [agentId, soldier] : _agentIdToStandaloneSoldier) {
        if (soldier && soldier->targetModule() == &targetModule) {
            owner = soldier.Get();
        }
    }
    if (!owner) {
        return;
    }
    const Handle<Quillon::Agent>& target = targetModule.TargetAgent();
    if (target) {
        if (target->jobName == "Soldier") {
            // The map stores controllers, so only a target that is itself registered can be
            // entered.
            if (StandaloneSoldierAgentCreationController* registered = Registered(target->id)) {
                _agentIdToTarget.Set(owner->agentId(), registered);
            }
        }
    } else {
        // A lost target takes both target tags with it, as ClickOnSetTargetAgent does when it
        // clears one.
        _agentIdToTarget.Remove(owner->agentId());
        owner->archetypeModule()->RemoveTag(TagHelper::HAS_TARGET);
        owner->archetypeModule()->RemoveTag(TagHelper::HAS_TARGET_IN_RANGE);
    }
    // The menu describes the selected soldier alone. HasBody is tested before the actor is read
    // for its name.
    if (owner == _selectedSoldier.Get()) {
        SetSoldierTargetName(target && target->HasBody() ? target->actor->sceneObject->Name() : std::string());
    }
}

// Counterpart of ToggleActiveAbility, which disables the button. Only abilities of mode ACTIVE
// count, so the end of another kind leaves the button as it is.
void StandaloneSoldierSpawnerView::ActiveAbilityEnded(AbilityModule& abilities, const AbilityConfig& config)
{
    if (config.mode == AbilityMode::ACTIVE && _selectedSoldier && _selectedSoldier->abilityModule() == &abilities) {
        SetButtonInteractibility(*_launchActiveToggle, true);
    }
}

void StandaloneSoldierSpawnerView::SliderOnHealth(float value)
{
    if (_locked || !_selectedSoldier) {
        return;
    }
    // Only a drag of the slider itself: the screen's own refreshes are not written back.
    const SceneObject* selected = Global<Engine::EventSystem>().Selected();
    // The selected object is recognised by its name, not by its identity.
    if (selected && selected->Name() == _soldierHealthSlider->Owner().Name()) {
        _selectedSoldier->healthModule()->SetHealth(value);
    }
}

// Changes a button and then selects again whatever was selected before. IsLockByUI and
// SliderOnHealth both read that selection, so a refresh of a button must not alter it.
void StandaloneSoldierSpawnerView::SetButtonInteractibility(Engine::Button& button, bool interactable)
{
    Engine::EventSystem& events = Global<Engine::EventSystem>();
    SceneObject* selected = events.Selected();
    button.SetInteractable(interactable);
    // Labels and images, inactive ones too, stop catching the pointer together with the button, so
    // a disabled button does not intercept clicks through its children.
    for (Engine::Text* text : button.Owner().GetComponentsInChildren<Engine::Text>(Engine::Inactive::INCLUDE)) {
        text->raycastTarget = interactable;
    }
    for (Engine::Image* image : button.Owner().GetComponentsInChildren<Engine::Image>(Engine::Inactive::INCLUDE)) {
        image->raycastTarget = interactable;
    }
    events.Select(selected);
}

// Each click takes the next agent from the spawn marker's cycle. A null agent marks the end of the
// cycle and normally clears the target.
void StandaloneSoldierSpawnerView::SetTargetAgentClickHandler()
{
    if (_locked || !_selectedSoldier) {
        return;
    }
    Quillon::Agent* target = _spawnMarker->GetNextAgent();
    // Shows the no-target text for null; ClickOnSetTargetAgent writes the name again if it
    // restarts the cycle.
    SetSoldierTargetName(target && target->HasBody() ? target->actor->sceneObject->Name() : std::string());
    ClickOnSetTargetAgent(target);
}

// Applies the target to the tags, the map and the target module. A selected soldier is required
// and not tested here. With a target already known, null clears it; with none known, null would
// change nothing visible, so the next agent is taken instead.
void StandaloneSoldierSpawnerView::ClickOnSetTargetAgent(Quillon::Agent* target)
{
    const int selectedId = _selectedSoldier->agentId();
    if (!target) {
        const Handle<StandaloneSoldierAgentCreationController>* known = _agentIdToTarget.Find(selectedId);
        if (!known || !*known) {
            // The cycle ran out while nothing was targeted: start it again at once.
            target = _spawnMarker->GetNextAgent();
        }
    }
    Quillon::ArchetypeModule& tags = *_selectedSoldier->archetypeModule();
    StandaloneSoldierAgentCreationController* registered = target ? Registered(target->id) : nullptr;
    if (target && registered) {
        tags.AddTag(TagHelper::HAS_TARGET);
        tags.AddTag(TagHelper::HAS_TARGET_IN_RANGE);
        _agentIdToTarget.Set(selectedId, registered);
    } else {
        tags.RemoveTag(TagHelper::HAS_TARGET);
        tags.RemoveTag(TagHelper::HAS_TARGET_IN_RANGE);
        _agentIdToTarget.Remove(selectedId);
    }
    // Comes after the map and the tags. If this call raises the change handler, that handler meets
    // entries that are already up to date.
    _selectedSoldier->targetModule()->SetTargetAgent(target);
    if (target && target->HasBody()) {
        SetSoldierTargetName(target->actor->sceneObject->Name());
    }
}

// An empty name stands for no target, so callers need no separate call to clear the text.
void StandaloneSoldierSpawnerView::SetSoldierTargetName(const std::string& name)
{
    _firingTargetText->SetText(name.empty() ? std::string(NO_TARGET) : FIRE_ON + name);
}

// Leaves _soldierMenuIsHide alone, so hiding the menu on deselection does not count as the user
// folding it.
void StandaloneSoldierSpawnerView::HideSoldierMenu()
{
    _soldierMenuRoot->SetActive(false);
}

// An agent whose toggle was never used has no entry and counts as off.
bool StandaloneSoldierSpawnerView::StateOf(const OrderedMap<int, bool>& states, int agentId)
{
    return states.GetOr(agentId, false);
}

// Tells whether a toggle's new value is a real change for the selected soldier. For an agent
// without an entry, off is refused and on is accepted. After a true result the caller can use
// _selectedSoldier without testing it again.
bool StandaloneSoldierSpawnerView::MayToggle(const OrderedMap<int, bool>& states, bool on) const
{
    return !_locked && _selectedSoldier && _selectedSoldier->agent() &&
           StateOf(states, _selectedSoldier->agentId()) != on;
}

void StandaloneSoldierSpawnerView::ToggleStrafe(bool on)
{
    if (!MayToggle(_agentIdToStrafeToggle, on)) {
        return;
    }
    // Stored by agent id so that ClickOnSoldier can show the same state when this soldier is
    // selected again.
    _agentIdToStrafeToggle.Set(_selectedSoldier->agentId(), on);
    _selectedSoldier->strafingModule()->SetWantStraf(on);
}

void StandaloneSoldierSpawnerView::ToggleImmortal(bool on)
{
    if (!MayToggle(_agentIdToImmortalToggle, on)) {
        return;
    }
    // The map is only the menu's memory; the controller has to be told separately.
    _agentIdToImmortalToggle.Set(_selectedSoldier->agentId(), on);
    _selectedSoldier->SetImmortal(on);
}

void StandaloneSoldierSpawnerView::ToggleCrit(bool on)
{
    if (!MayToggle(_agentIdToCriticalToggle, on)) {
        return;
    }
    _agentIdToCriticalToggle.Set(_selectedSoldier->agentId(), on);
    _selectedSoldier->SetCriticalHit(on);
}

void StandaloneSoldierSpawnerView::ToggleFiring(bool on)
{
    if (!MayToggle(_agentIdToFiringToggle, on)) {
        return;
    }
    _agentIdToFiringToggle.Set(_selectedSoldier->agentId(), on);
    // Removing the sandbox's blocker lets the weapon fire; adding it back holds the fire.
    _selectedSoldier->weaponModule()->UpdateShootBlockers(!on, WeaponModule::SANDBOX);
}

// The passive ability is switched through an archetype tag and not by a call to the ability
// module.
void StandaloneSoldierSpawnerView::TogglePassiveAbility(bool on)
{
    if (!MayToggle(_agentIdToPassiveAbilityToggle, on)) {
        return;
    }
    _agentIdToPassiveAbilityToggle.Set(_selectedSoldier->agentId(), on);
    if (on) {
        _selectedSoldier->archetypeModule()->AddTag(SoldierConfig::PassiveAbilityTag());
    } else {
        _selectedSoldier->archetypeModule()->RemoveTag(SoldierConfig::PassiveAbilityTag());
    }
}

// Does not go through MayToggle, so a repeated on is not filtered out and asks for the ability
// again. Turning the loop off starts nothing.
void StandaloneSoldierSpawnerView::ToggleLoopActiveAbility(bool on)
{
    if (_locked || !_selectedSoldier || !_selectedSoldier->agent()) {
        return;
    }
    _agentIdToLoopActiveAbilityToggle.Set(_selectedSoldier->agentId(), on);
    // Set before the start, so the first run already counts as part of the loop.
    _selectedSoldier->SetActiveAbilityLoop(on);
    if (on) {
        _selectedSoldier->StartActiveAbility();
    }
}

void StandaloneSoldierSpawnerView::ToggleActiveAbility()
{
    if (_locked || !_selectedSoldier || !_selectedSoldier->agent()) {
        return;
    }
    _selectedSoldier->StartActiveAbility();
    // Disabled against a second start; ActiveAbilityEnded enables it again while this soldier is
    // still selected.
    SetButtonInteractibility(*_launchActiveToggle, false);
}

// Adds the tag and does nothing else: the soldier stays selected and stays in its environment,
// unlike after ClickOnErase.
void StandaloneSoldierSpawnerView::ClickOnKill()
{
    if (!_locked && _selectedSoldier && _selectedSoldier->agent()) {
        _selectedSoldier->archetypeModule()->AddTag(TagHelper::KILLED);
    }
}

void StandaloneSoldierSpawnerView::ClickOnResurect()
{
    LiveLogger::LogWarning(RESURRECT_WARNING);
}

// Kills the selected soldier, clears the selection and takes its agent out of the environment.
void StandaloneSoldierSpawnerView::ClickOnErase()
{
    if (_locked || !_selectedSoldier || !_selectedSoldier->agent()) {
        return;
    }
    // A copy of the handle, because the later steps clear _selectedSoldier.
    const Handle<StandaloneSoldierAgentCreationController> soldier = _selectedSoldier;
    Quillon::Agent& agent = *soldier->agent();
    // Immortality is lifted before the kill, so that it cannot hold the soldier alive.
    soldier->SetImmortal(false);
    soldier->healthModule()->Kill();
    if (const Handle<BattleSoldiersModel> soldiers = GetModel<BattleSoldiersModel>()) {
        // The canvas is reached through the battle model by agent id, and may be missing if the
        // soldier has no entry there.
        const Ref<SoldierAgent> battleSoldier = soldiers->GetSoldierAgent(agent.id);
        if (battleSoldier && battleSoldier->soldierCanvas) {
            battleSoldier->soldierCanvas->Destroy();
        }
    }
    _spawnMarker->MoveTargetMarker(nullptr);
    HideSoldierMenu();
    soldier->Deselect();
    _selectedSoldier = nullptr;
    // Removal comes last, since the steps above still use the agent and its controller.
    if (const Handle<Quillon::Environment> world = agent.GetEnvironment()) {
        world->RemoveAgent(agent);
    }
}

// Toggles the typed tag: the first click adds it and a second one removes it. The text is used
// exactly as typed, so it can also name a tag that the menu's other controls set.
void StandaloneSoldierSpawnerView::AddTagClickHandler()
{
    if (_locked || !_selectedSoldier || !_selectedSoldier->agent()) {
        return;
    }
    const std::string tag = _tagToAddInputField->GetText();
    if (tag.empty()) {
        return;
    }
    Quillon::ArchetypeModule& tags = *_selectedSoldier->archetypeModule();
    if (tags.HasTag(tag)) {
        tags.RemoveTag(tag);
    } else {
        tags.AddTag(tag);
    }
}

void StandaloneSoldierSpawnerView::SoldierHideMenuClickHandler()
{
    // The choice flips even with nothing selected. Both roots are then hidden, and the new choice
    // shows at the next selection.
    _soldierMenuIsHide = !_soldierMenuIsHide;
    const bool hasSelection = _selectedSoldier && _selectedSoldier->agent();
    _soldierMenuRoot->SetActive(hasSelection && !_soldierMenuIsHide);
    _soldierHideButtonRoot->SetActive(hasSelection && _soldierMenuIsHide);
}

// Works while the sandbox is locked too. Without an environment the flag is left alone, so it
// cannot drift from the environment's own state.
void StandaloneSoldierSpawnerView::PauseClickHandler()
{
    if (!_environment) {
        return;
    }
    _isPause = !_isPause;
    if (_isPause) {
        // Pause and Resume are given the same clock, so the two times can be compared.
        _environment->Pause(Time::RealTime());
    } else {
        _environment->Resume(Time::RealTime());
    }
}

} // namespace Halberd
