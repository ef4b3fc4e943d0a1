/*
 * Runs the sandbox's control panel: it fills the menus from the configured soldiers, arenas and
 * templates, loads the chosen scenes and looks after the soldiers on stage. OnEnable fetches the
 * models and waits for a world, after which InitializationComplete binds the controls and asks for
 * the first scenes. Scene changes go through SpawnScene and finish in SceneLoadedHandler, which
 * also drives the next step of a composition being read. Soldiers are noticed through the world's
 * agentAdded event and registered once initialized, in maps keyed by agent id. OnUpdate turns
 * typed keys into a filter over the soldier buttons.
 */
#include "game/ui/sandbox/StandaloneSoldierSpawnerView.h"

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/archetypes/ArchetypeParser.h"
#include "ai/runtime/smart-objects/SmartObjectController.h"
#include "ai/runtime/world/Environment.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "base/containers/Lists.h"
#include "base/text/Unicode.h"
#include "engine/input/Input.h"
#include "engine/logging/SharedSymbols.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/physics/colliders/PrimitiveColliders.h"
#include "engine/render/scene/Camera.h"
#include "engine/render/scene/Renderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/battle/arena/ArenaCommands.h"
#include "game/battle/assembly/CoverSmartObjectComponents.h"
#include "game/battle/assembly/StandaloneAgentCreationControllers.h"
#include "game/battle/fx/HB_FxService.h"
#include "game/battle/modules/StuffModule.h"
#include "game/battle/scene/CoverSpawnerView.h"
#include "game/battle/services/soldiers/InstantiateSandboxSoldierHelper.h"
#include "game/battle/services/template/BattleTemplateService.h"
#include "game/data/arenas/ArenaConfig.h"
#include "game/data/arenas/ArenaConfigModel.h"
#include "game/data/arenas/ArenaModel.h"
#include "game/data/battle/ArchetypeModels.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/flow/events/RenderingEvents.h"
#include "game/flow/events/ToolEvents.h"
#include "game/helpers/battle/BlackboardHelper.h"
#include "game/helpers/battle/EnvironmentExtension.h"
#include "game/helpers/battle/SandboxHelper.h"
#include "game/helpers/battle/SmartObjectHelper.h"
#include "game/helpers/battle/TagHelper.h"
#include "game/helpers/scenes/SceneHelper.h"
#include "game/presentation/registries/CameraCommands.h"
#include "game/ui/sandbox/SandboxCameraView.h"
#include "game/ui/sandbox/StandaloneCoverMakerBehaviour.h"
#include "game/ui/sandbox/StandaloneSoldierSpawnButtonComponent.h"
#include "game/ui/sandbox/StandaloneTargetPositionMarkerBehaviour.h"

namespace Halberd {

using Base::Unicode::ToLower;

namespace {

constexpr char LAUNCH_SWITCH_ARCHETYPE[] = "Switch Archetype";
constexpr char LAUNCH_SAVE_COMPO[] = "Save Compo";
constexpr char LAUNCH_READ_COMPO[] = "Read Compo";
constexpr char LAUNCH_SCREENSHOT[] = "Screenshot";
constexpr char LAUNCH_SCREENSHOT_B[] = "Screenshot B";
// Matched against names put through ToLower, so this text has to stay in lower case itself.
constexpr char TEMPLATE_NAME_PART[] = "template_";

} // namespace

// Ties field names to members. The names are separate strings, so renaming a member leaves its
// field name as it was. The two team lists and the layer mask go without Required: BindControls
// loops over the team buttons and does nothing for an empty list, while it uses the menu toggles
// and groups without a null check.
void StandaloneSoldierSpawnerView::Describe(TypeBuilder<StandaloneSoldierSpawnerView>& type)
{
    type.Field("openSoldierMenuToggle", &Self::_openSoldierMenuToggle).Required();
    type.Field("openSceneMenuToggle", &Self::_openSceneMenuToggle).Required();
    type.Field("openTemplateMenuToggle", &Self::_openTemplateMenuToggle).Required();
    type.Field("openLaunchActionMenuToggle", &Self::_openLaunchActionMenuToggle).Required();
    type.Field("forceLowTemplateToggle", &Self::_forceLowTemplateToggle).Required();
    type.Field("forceLowTemplateToggleText", &Self::_forceLowTemplateToggleText).Required();
    type.Field("lockScenarioToggle", &Self::_lockScenarioToggle).Required();
    type.Field("scenarioMenuRoot", &Self::_scenarioMenuRoot).Required();
    type.Field("scenarioPathText", &Self::_scenarioPathText).Required();
    type.Field("pauseActionButton", &Self::_pauseActionButton).Required();
    type.Field("soldierButton", &Self::_soldierButton).Required();
    type.Field("sceneButton", &Self::_sceneButton).Required();
    type.Field("templateButton", &Self::_templateButton).Required();
    type.Field("launchActionButton", &Self::_launchActionButton).Required();
    type.Field("spawnSoldierGroup", &Self::_spawnSoldierGroup).Required();
    type.Field("spawnSceneGroup", &Self::_spawnSceneGroup).Required();
    type.Field("spawnTemplateGroup", &Self::_spawnTemplateGroup).Required();
    type.Field("launchActionGroup", &Self::_launchActionGroup).Required();
    type.Field("selectedSoldierMarkerTemplate", &Self::_selectedSoldierMarkerTemplate).Required();
    type.Field("coverMarkerTemplate", &Self::_coverMarkerTemplate).Required();
    type.Field("blueSpawnCube", &Self::_blueSpawnCube).Required();
    type.Field("redSpawnCube", &Self::_redSpawnCube).Required();
    type.Field("soldierMenuRoot", &Self::_soldierMenuRoot).Required();
    type.Field("soldierHideButtonRoot", &Self::_soldierHideButtonRoot).Required();
    type.Field("soldierTeamBackgroundImages", &Self::_soldierTeamBackgroundImages);
    type.Field("soldierTeamButtons", &Self::_soldierTeamButtons);
    type.Field("soldierNameText", &Self::_soldierNameText).Required();
    type.Field("soldierHealthSlider", &Self::_soldierHealthSlider).Required();
    type.Field("soldierHealthValueText", &Self::_soldierHealthValueText).Required();
    type.Field("firingTargetText", &Self::_firingTargetText).Required();
    type.Field("strafeToggle", &Self::_strafeToggle).Required();
    type.Field("immortalToggle", &Self::_immortalToggle).Required();
    type.Field("critToggle", &Self::_critToggle).Required();
    type.Field("firingToggle", &Self::_firingToggle).Required();
    type.Field("launchPassiveToggle", &Self::_launchPassiveToggle).Required();
    type.Field("loopActiveToggle", &Self::_loopActiveToggle).Required();
    type.Field("launchActiveToggle", &Self::_launchActiveToggle).Required();
    type.Field("killButton", &Self::_killButton).Required();
    type.Field("resurectButton", &Self::_resurectButton).Required();
    type.Field("setTargetButton", &Self::_setTargetButton).Required();
    type.Field("eraseSoldierButton", &Self::_eraseSoldierButton).Required();
    type.Field("addTagButton", &Self::_addTagButton).Required();
    type.Field("tagToAddInputField", &Self::_tagToAddInputField).Required();
    type.Field("spawnMarker", &Self::_spawnMarker).Required();
    type.Field("mouseClickLayerMask", &Self::_mouseClickLayerMask);
    type.Field("commandText", &Self::_commandText).Required();
    type.Field("guideFlag", &Self::guideFlag).Required();
}

// Does its work on the first enabling only. The rest of the setup hangs on world 0: if it is there
// already, InitializationComplete runs at once, otherwise OnEnvironmentAdded is bound and starts
// it when a world arrives.
void StandaloneSoldierSpawnerView::OnEnable()
{
    if (std::exchange(isInitialized, true)) {
        return;
    }
    _soldiersModel = GetModel<SoldiersConfigModel>();
    _arenaConfigModel = GetModel<ArenaConfigModel>();
    _arenaModel = GetTesselModel<ArenaModel>(this);
    _sandboxModel = GetTesselModel<SandboxModel>(this);
    _battleTemplateService = GetTesselService<BattleTemplateService>();
    Quillon::EnvironmentManager& worlds = Quillon::EnvironmentManager::Instance();
    if (worlds.GetEnvironment(0)) {
        InitializationComplete();
    } else {
        worlds.environmentAdded.Bind({this, &Self::OnEnvironmentAdded});
    }
}

// Serves two waits with one handler: before the setup it runs all of it, after the setup it only
// connects the world that was still lacking. The handler unbinds itself first because
// InitializationComplete may bind it again; unbinding afterwards would throw that new binding
// away.
void StandaloneSoldierSpawnerView::OnEnvironmentAdded(int)
{
    Quillon::EnvironmentManager::Instance().environmentAdded.Unbind({this, &Self::OnEnvironmentAdded});
    if (!_isReady) {
        InitializationComplete();
    } else if (!_environment) {
        EnvironmentReady();
    }
}

// The order matters: the controls and the scene listener come before the first scenes are asked
// for, so that SceneLoadedHandler hears them arrive.
void StandaloneSoldierSpawnerView::InitializationComplete()
{
    _isReady = true;
    BindControls();
    Global<Engine::Scenes>().sceneLoaded.Add({this, &Self::SceneLoadedHandler});
    CreateSoldierItems();
    CreateTemplateItems();
    CreateArenaItems();
    CreateLaunchActions();

    // Arena 1 of the original tables is not configured here: the sandbox opens on the first configured arena.
    if (const std::vector<int> arenaIds = _arenaConfigModel->arenasById.Keys(); !arenaIds.empty()) {
        LoadArena(arenaIds.front());
    }
    SpawnScene(SceneHelper::TEMPLATE__SANDBOX_SCENE_NAME, _currentTemplate);

    if (Quillon::EnvironmentManager::Instance().GetEnvironment(0)) {
        EnvironmentReady();
    } else {
        Quillon::EnvironmentManager::Instance().environmentAdded.Bind({this, &Self::OnEnvironmentAdded});
    }

    _sandboxModel->scenarioStarted().Bind({this, &Self::ScenarioStartedHandler});
    _sandboxModel->scenarioLooped().Bind({this, [] {}});
    _sandboxModel->scenarioStopped().Bind({this, &Self::ScenarioStoppedHandler});
    // A scenario that began before the listeners were bound sent its start event unheard, so the
    // handler is called by hand.
    if (_sandboxModel->scenarioRunning) {
        ScenarioStartedHandler();
    }

    if (Engine::Camera* camera = Global<Engine::Scenes>().FindComponent<Engine::Camera>()) {
        camera->Owner().GetOrAddComponent<SandboxCameraView>();
    }
    Dispatch(ActivateCameraCommand{.cameraKind = CameraKind::DEFAULT});
}

// Attaches the handlers and then calls the menu handlers once with the toggles' present values,
// because valueChanged reports only changes: without these calls a panel could stand open while
// its toggle is off, until the first click.
void StandaloneSoldierSpawnerView::BindControls()
{
    // The menus' toggles show their panels while on.
    _openSoldierMenuToggle->valueChanged.Add({this, &Self::SpawnSoldierClickHandler});
    _openSceneMenuToggle->valueChanged.Add({this, &Self::SpawnSceneClickHandler});
    _openTemplateMenuToggle->valueChanged.Add({this, &Self::SpawnTemplateClickHandler});
    _openLaunchActionMenuToggle->valueChanged.Add({this, &Self::LaunchActionClickHandler});
    _lockScenarioToggle->valueChanged.Add({this, &Self::LockScenarioToggleHandler});
    _forceLowTemplateToggle->valueChanged.Add({this, &Self::SwitchForceLowTemplateClickHandler});
    SpawnSoldierClickHandler(_openSoldierMenuToggle->IsOn());
    SpawnSceneClickHandler(_openSceneMenuToggle->IsOn());
    SpawnTemplateClickHandler(_openTemplateMenuToggle->IsOn());
    LaunchActionClickHandler(_openLaunchActionMenuToggle->IsOn());
    LockScenarioToggleHandler(_lockScenarioToggle->IsOn());
    SwitchForceLowTemplateClickHandler(_forceLowTemplateToggle->IsOn());
    _pauseActionButton->clicked.Add({this, &Self::PauseClickHandler});

    _strafeToggle->valueChanged.Add({this, &Self::ToggleStrafe});
    _immortalToggle->valueChanged.Add({this, &Self::ToggleImmortal});
    _critToggle->valueChanged.Add({this, &Self::ToggleCrit});
    _firingToggle->valueChanged.Add({this, &Self::ToggleFiring});
    _launchPassiveToggle->valueChanged.Add({this, &Self::TogglePassiveAbility});
    _loopActiveToggle->valueChanged.Add({this, &Self::ToggleLoopActiveAbility});
    _launchActiveToggle->clicked.Add({this, &Self::ToggleActiveAbility});
    _killButton->clicked.Add({this, &Self::ClickOnKill});
    _resurectButton->clicked.Add({this, &Self::ClickOnResurect});
    _setTargetButton->clicked.Add({this, &Self::SetTargetAgentClickHandler});
    _eraseSoldierButton->clicked.Add({this, &Self::ClickOnErase});
    _addTagButton->clicked.Add({this, &Self::AddTagClickHandler});
    for (const Handle<Engine::Button>& button : _soldierTeamButtons) {
        button->clicked.Add({this, &Self::SoldierHideMenuClickHandler});
    }
    _soldierHealthSlider->valueChanged.Add({this, &Self::SliderOnHealth});
    HideSoldierMenu();
    _soldierHideButtonRoot->SetActive(false);
}

void StandaloneSoldierSpawnerView::SpawnSoldierClickHandler(bool isOn)
{
    _spawnSoldierGroup->SetActive(isOn);
}

void StandaloneSoldierSpawnerView::SpawnSceneClickHandler(bool isOn)
{
    _spawnSceneGroup->SetActive(isOn);
}

void StandaloneSoldierSpawnerView::SpawnTemplateClickHandler(bool isOn)
{
    _spawnTemplateGroup->SetActive(isOn);
}

void StandaloneSoldierSpawnerView::LaunchActionClickHandler(bool isOn)
{
    _launchActionGroup->SetActive(isOn);
}

// Shows or hides the scenario menu only. The lock that stops saving and reading is _locked, which
// the scenario handlers set, so flicking this toggle by hand does not release it.
void StandaloneSoldierSpawnerView::LockScenarioToggleHandler(bool isOn)
{
    _scenarioMenuRoot->SetActive(isOn);
}

// _forceLow is read by SpawnSoldier, so the toggle affects soldiers spawned from then on and
// leaves those on stage unchanged.
void StandaloneSoldierSpawnerView::SwitchForceLowTemplateClickHandler(bool isOn)
{
    _forceLow = isOn;
    _forceLowTemplateToggleText->SetText(isOn ? LOW_CAPTION : MEDIUM_CAPTION);
}

// Creates one button per configured soldier, sorted by first name. The sort is stable, so soldiers
// with equal first names keep the order the model gives them. ApplyFilter later finds these items
// below the group and shows or hides them.
void StandaloneSoldierSpawnerView::CreateSoldierItems()
{
    std::vector<Ref<SoldierConfig>> soldiers = _soldiersModel->soldiersById.Values();
    std::ranges::stable_sort(soldiers, [](const Ref<SoldierConfig>& a, const Ref<SoldierConfig>& b) {
        return Base::Unicode::Compare(a->FirstName(), b->FirstName()) < 0;
    });
    for (const Ref<SoldierConfig>& soldier : soldiers) {
        auto& item = Instantiate(*_soldierButton, _spawnSoldierGroup.Get())
                         .RequireComponent<StandaloneSoldierSpawnButtonComponent>();
        item.Owner().SetName(soldier->FirstName());
        item.SetSoldierConfig(soldier);
        item.onClick().Bind({this, &Self::SpawnSoldier});
    }
}

// The caption serves as object name and, where the item has a text below it, as label. An item may
// lack the text but not the Button, which RequireComponent demands. The button is returned so that
// the caller can add its own listener.
Engine::Button& StandaloneSoldierSpawnerView::CreateCaptionedButton(const Engine::Template& item,
                                                                    Engine::SceneObject& group,
                                                                    const std::string& caption)
{
    SceneObject& copy = Instantiate(item, &group);
    copy.SetName(caption);
    if (auto* text = copy.GetComponentInChildren<Engine::Text>()) {
        text->SetText(caption);
    }
    return copy.RequireComponent<Engine::Button>();
}

void StandaloneSoldierSpawnerView::CreateTemplateItems()
{
    for (const std::string& name : SceneHelper::SceneEnumToSceneName().Values()) {
        // Only the templates that this build carries: another would be asked for and never come.
        if (ToLower(name).find(TEMPLATE_NAME_PART) == std::string::npos || !Engine::Scenes::Exists(name)) {
            continue;
        }
        // The lambda holds its own copy of the name because it is called long after the loop's
        // reference has ended. _currentTemplate is passed as the slot, so the click replaces the
        // template and leaves the arena alone.
        CreateCaptionedButton(*_templateButton, *_spawnTemplateGroup, name)
            .clicked.Add({this, [this, name] { SpawnScene(name, _currentTemplate); }});
    }
}

void StandaloneSoldierSpawnerView::CreateArenaItems()
{
    for (const Ref<ArenaConfig>& arena : _arenaConfigModel->arenasById.Values()) {
        const int arenaId = arena->id;
        CreateCaptionedButton(*_sceneButton, *_spawnSceneGroup, arena->name).clicked.Add({this, [this, arenaId] {
                                                                                              LoadArena(arenaId);
                                                                                          }});
    }
}

void StandaloneSoldierSpawnerView::CreateLaunchActions()
{
    auto add = [this](const char* caption, Event<>::Listener action) {
        CreateCaptionedButton(*_launchActionButton, *_launchActionGroup, caption).clicked.Add(action);
    };
    add(LAUNCH_SWITCH_ARCHETYPE, {this, &Self::SwitchArchetype});
    add(LAUNCH_SAVE_COMPO, {this, &Self::SnapshotAction});
    add(LAUNCH_READ_COMPO, {this, [this] { ReadSnapshot(); }});
    add(LAUNCH_SCREENSHOT, {this, [this] { TakeScreenShot(false); }});
    add(LAUNCH_SCREENSHOT_B, {this, [this] { TakeScreenShot(true); }});
}

// Connects the view to world 0 and makes sure the world has an effects service. One is added only
// when none is there, so the world does not get a second, and the libraries are initialized in
// both cases.
void StandaloneSoldierSpawnerView::EnvironmentReady()
{
    _environment = Quillon::EnvironmentManager::Instance().GetEnvironment(0).Get();
    _environment->agentAdded.Bind({this, &Self::AgentAddedHandler});
    _environment->agentRemoved.Bind({this, &Self::AgentRemovedHandler});
    // The sandbox has no battle service to give the world its effects, which the soldiers' weapons play.
    if (!EnvironmentExtension::GetService<HB_FxService>(*_environment)) {
        EnvironmentExtension::AddService(*_environment, New<HB_FxService>());
    }
    EnvironmentExtension::GetService<HB_FxService>(*_environment)->InitLibraries();
}

// Releases the listeners held by objects that may outlive the view. The null checks cover a view
// destroyed before OnEnable fetched the model or before a world arrived. Unbinding by owner also
// removes the lambda on scenarioLooped, which has no member pointer to name it by.
void StandaloneSoldierSpawnerView::OnCustomDestroy()
{
    Global<Engine::Scenes>().sceneLoaded.RemoveAll(this);
    Quillon::EnvironmentManager::Instance().environmentAdded.Unbind({this, &Self::OnEnvironmentAdded});
    if (_environment) {
        _environment->agentAdded.UnbindAll(this);
        _environment->agentRemoved.UnbindAll(this);
    }
    if (_sandboxModel) {
        _sandboxModel->scenarioStarted().UnbindAll(this);
        _sandboxModel->scenarioLooped().UnbindAll(this);
        _sandboxModel->scenarioStopped().UnbindAll(this);
    }
}

Vector3 StandaloneSoldierSpawnerView::spawnPosition() const
{
    return _spawnMarker->Owner().transform.Position();
}

void StandaloneSoldierSpawnerView::RegisterMarkerCollider(std::vector<Handle<StandaloneCoverMakerBehaviour>> markers)
{
    _coverColliders = std::move(markers);
}

// EnterArena comes first because both the render settings and the scene name are read from the
// model it updates.
void StandaloneSoldierSpawnerView::LoadArena(int index)
{
    _arenaModel->EnterArena(index, *_arenaConfigModel);
    Dispatch(New<RenderSettingsEvent>(RenderSettingsEvent::UPDATE_RENDER_SETTINGS, _arenaModel->currentRenderSettings));
    SpawnScene(_arenaModel->CurrentArena()->scene, _currentScene);
}

// Puts a scene into one of two slots, _currentScene for the arena or _currentTemplate for the
// template, and takes out the one that was there. The slot already names the new scene when this
// returns, though the scene itself is set up in SceneLoadedHandler. Going from template A to B,
// covers are released, A is unloaded, the grid points are cleared, and B is recorded and loaded.
void StandaloneSoldierSpawnerView::SpawnScene(const std::string& sceneName, std::string& slot)
{
    const SceneNameEnum* scene = SceneHelper::SceneNameToSceneEnum().Find(sceneName);
    // This runs ahead of the check for an unchanged scene, so asking for the template already on
    // stage still announces it and frees its covers. It also has to precede Unload, as
    // CeaseUsedCovers searches the scenes for cover objects.
    if (scene && SceneHelper::IsTemplate(*scene)) {
        Dispatch(New<SandboxTemplateEvent>(SandboxTemplateEvent::SPAWN_TEMPLATE, sceneName));
        CeaseUsedCovers();
    }
    if (!slot.empty()) {
        if (slot == sceneName) {
            return;
        }
        // The slot may name a scene that has not come in yet, so it is unloaded only if it can be
        // found.
        if (Global<Engine::Scenes>().Find(slot)) {
            Global<Engine::Scenes>().Unload(slot);
        }
        if (&slot == &_currentTemplate) {
            // The grid spots of the template that goes make way for those of the next.
            Dispatch(ClearGridPointsCommand());
        }
    }
    slot = sceneName;
    Global<Engine::Scenes>().Load(sceneName);
}

// Frees the covers from both sides. The first loop clears the covers that registered soldiers
// remember and ends their cover interactions; the second starts from the cover objects in the
// scenes and catches agents still attached to them, such as ones that are not in the map.
void StandaloneSoldierSpawnerView::CeaseUsedCovers()
{
    for (const auto& [agentId, soldier] : _agentIdToStandaloneSoldier) {
        if (!soldier || !soldier->agent()) {
            continue;
        }
        Quillon::DataContainer& blackboard = *soldier->blackboardModule()->data;
        blackboard.Set<Quillon::SmartObject>(BlackboardHelper::CURRENT_COVER, nullptr);
        blackboard.Set<Quillon::SmartObject>(BlackboardHelper::TARGET_COVER, nullptr);
        soldier->smartObjectModule()->Cease(SmartObjectHelper::COVER_LAYER);
        soldier->smartObjectModule()->Cease(SmartObjectHelper::OUT_OF_COVER_LAYER);
    }
    for (Quillon::SmartObjectController* controller :
         Global<Engine::Scenes>().FindComponents<Quillon::SmartObjectController>()) {
        if (controller->Owner().Name().find(COVER_NAME_PART) == std::string::npos || !controller->smartObject) {
            continue;
        }
        const Ref<AbstractCoverSmartObjectComponent> cover =
            controller->smartObject->GetComponent<AbstractCoverSmartObjectComponent>();
        if (!cover || !cover->currentAgent()) {
            continue;
        }
        if (const Ref<Quillon::SmartObjectModule> module =
                cover->currentAgent()->GetModule<Quillon::SmartObjectModule>()) {
            module->Cease(controller->smartObject);
        }
    }
}

// Ignores scenes whose names SceneHelper does not know. For a composition with a new arena and a
// new template it takes part twice: the arena's arrival starts ReadTemplateSnapShot, which asks
// for the template, and the template's arrival starts ReadSoldierSnapShot. The flags in
// _loadedSnapshot keep later scene changes from starting a step again.
void StandaloneSoldierSpawnerView::SceneLoadedHandler(Engine::Scene& scene)
{
    const SceneNameEnum* kind = SceneHelper::SceneNameToSceneEnum().Find(scene.Name());
    if (!kind) {
        return;
    }
    const bool isTemplate = SceneHelper::IsTemplate(*kind);
    if (SceneHelper::IsArena(*kind) || isTemplate) {
        CoverSpawnerView* spawner = nullptr;
        for (const Ref<SceneObject>& root : scene.Roots()) {
            // The first spawner found wins, inactive ones included; once there is one, the later
            // roots are not searched.
            spawner = spawner ? spawner : root->GetComponentInChildren<CoverSpawnerView>(Engine::Inactive::INCLUDE);
        }
        if (spawner && _battleTemplateService) {
            _battleTemplateService->FreeCovers();
            _battleTemplateService->ReplaceCoversByAssets(spawner->Covers());
        }
    }
    if (!isTemplate) {
        if (_loadedSnapshot && !_loadedSnapshot->templateLoaded) {
            ReadTemplateSnapShot();
        }
        return;
    }
    SetUpTemplateScene(scene);
    if (_loadedSnapshot && !_loadedSnapshot->soldierLoaded) {
        ReadSoldierSnapShot();
    }
}

// Finds the ground by name and puts it on the ground layer, then gives a marker to each smart
// object whose name contains the cover part, inactive ones included. The match is case sensitive,
// as the name is not lowered first.
void StandaloneSoldierSpawnerView::SetUpTemplateScene(Engine::Scene& scene)
{
    if (SceneObject* ground = scene.Find(GROUND_OBJECT_NAME)) {
        _groundCollider = ground->GetComponent<Engine::Collider>();
        ground->layer = Engine::Layer::Named(GROUND_LAYER).index;
    }
    std::vector<Handle<StandaloneCoverMakerBehaviour>> markers;
    for (const Ref<SceneObject>& root : scene.Roots()) {
        for (Quillon::SmartObjectController* controller :
             root->GetComponentsInChildren<Quillon::SmartObjectController>(Engine::Inactive::INCLUDE)) {
            if (controller->Owner().Name().find(COVER_NAME_PART) == std::string::npos) {
                continue;
            }
            // The marker is created as a child of the cover's object at local zero, so it sits on
            // the cover and goes away with it when the template is unloaded. The controller stored
            // in it links it back to the cover.
            SceneObject& copy = Instantiate(*_coverMarkerTemplate, &controller->Owner());
            copy.SetName(COVER_MARKER_NAME);
            copy.transform.SetLocalPosition(Math::ZERO);
            auto& marker = copy.GetOrAddComponent<StandaloneCoverMakerBehaviour>();
            marker.markerCollider = copy.GetComponentInChildren<Engine::Collider>();
            marker.smartObjectController = controller;
            markers.emplace_back(&marker);
        }
    }
    RegisterMarkerCollider(std::move(markers));
}

// An agent may be announced before its controller has finished, so this only binds
// SoldierInitialized and leaves the registration to it. Agents without a body or without the
// sandbox's controller are passed over, and HasCallback keeps a second announcement from binding
// the handler twice.
void StandaloneSoldierSpawnerView::AgentAddedHandler(Quillon::Agent& agent)
{
    if (!agent.HasBody()) {
        return;
    }
    auto* controller = agent.actor->sceneObject->GetComponent<StandaloneSoldierAgentCreationController>();
    if (controller && !controller->initialized().HasCallback({this, &Self::SoldierInitialized})) {
        controller->initialized().Bind({this, &Self::SoldierInitialized});
    }
}

// Makes a spawned soldier ready for the panel: main weapon in use, other equipment out of sight,
// entry in the map, events bound. One without a StuffModule or a main weapon goes through the rest
// all the same.
void StandaloneSoldierSpawnerView::SoldierInitialized(int agentId, StandaloneSoldierAgentCreationController& controller)
{
    std::vector<Ref<Quillon::SmartObject>> hidden;
    if (const Ref<StuffModule> stuffs = controller.agent()->GetModule<StuffModule>()) {
        for (const WeaponSlot slot : {WeaponSlot::ACTIVE, WeaponSlot::PASSIVE, WeaponSlot::EXTRA}) {
            for (const Ref<Quillon::SmartObject>& stuff : stuffs->GetStuffs(slot)) {
                hidden.push_back(stuff);
            }
        }
        if (const StuffModule::Stuffs& main = stuffs->GetStuffs(WeaponSlot::MAIN); !main.empty()) {
            controller.smartObjectModule()->Use(main.front());
        }
    }
    SceneObject& body = controller.Owner();
    // Renderers under the body are turned on wholesale, so the hidden equipment has to be switched
    // off after this loop; the other way round, pieces attached to the body would show again.
    for (Engine::Renderer* renderer : body.GetComponentsInChildren<Engine::Renderer>(Engine::Inactive::INCLUDE)) {
        renderer->SetEnabled(true);
    }
    for (const Ref<Quillon::SmartObject>& stuff : hidden) {
        if (!stuff->actor) {
            continue;
        }
        for (Engine::Renderer* renderer :
             stuff->actor->GetComponentsInChildren<Engine::Renderer>(Engine::Inactive::INCLUDE)) {
            renderer->SetEnabled(false);
        }
    }
    _agentIdToStandaloneSoldier.Set(agentId, &controller);
    // Every soldier of the sandbox holds its fire until its firing switch lifts the sandbox's blocker.
    controller.weaponModule()->UpdateShootBlockers(!StateOf(_agentIdToFiringToggle, agentId), WeaponModule::SANDBOX);
    controller.onClick().Bind({this, &Self::ClickOnSoldier});
    controller.healthModule()->healthChanged.Bind({this, &Self::HealthChangedHandler});
    controller.healthModule()->killed.Bind({this, &Self::SoldierKilledHandler});
    controller.targetModule()->targetAgentChanged.Bind({this, &Self::AgentTargetChangedHandler});
    controller.abilityModule()->abilityEnded.Bind({this, &Self::ActiveAbilityEnded});
}

void StandaloneSoldierSpawnerView::AgentRemovedHandler(Quillon::Agent& agent)
{
    const Handle<StandaloneSoldierAgentCreationController> removed = Registered(agent.id);
    if (!removed) {
        return;
    }
    removed->Deselect();
    if (_selectedSoldier == removed) {
        _selectedSoldier = nullptr;
        HideSoldierMenu();
    }
    // The target marker may hang below the soldier's object and would be destroyed with it, so it
    // is moved away first.
    if (_spawnMarker->targetMarker().Parent() == &removed->Owner()) {
        _spawnMarker->MoveTargetMarker(nullptr);
    }
    // The soldier's object goes at the end of the frame: its handle still names it below.
    removed->Owner().Destroy();
    _agentIdToStandaloneSoldier.Remove(agent.id);
    // If agents 4 and 6 aim at the removed 9, both lose the tags and the target, their firing
    // switch is recorded as off and their entries go; a soldier aiming elsewhere is skipped. The
    // loop walks the keys and not the map, since it removes entries as it goes.
    for (const int shooterId : _agentIdToTarget.Keys()) {
        if (_agentIdToTarget.At(shooterId) != removed) {
            continue;
        }
        if (StandaloneSoldierAgentCreationController* shooter = Registered(shooterId)) {
            for (const char* tag :
                 {TagHelper::HAS_TARGET, TagHelper::HAS_TARGET_IN_RANGE, TagHelper::FIRING, TagHelper::CAN_SHOOT}) {
                shooter->archetypeModule()->RemoveTag(tag);
            }
            shooter->targetModule()->SetTargetAgent(nullptr);
        }
        _agentIdToFiringToggle.Set(shooterId, false);
        _agentIdToTarget.Remove(shooterId);
    }
}

// Spawns at the spawn marker with the sandbox archetype. Nothing is registered here: the agent's
// arrival leads through AgentAddedHandler to SoldierInitialized. The id has to be a configured
// one, which holds for the buttons, as CreateSoldierItems makes them from the same model.
void StandaloneSoldierSpawnerView::SpawnSoldier(uint32_t soldierId, const std::string& team)
{
    using Helper = InstantiateSandboxSoldierHelper;
    const Ref<Quillon::Archetype> archetype =
        GetModel<ArchetypesConfigModel>()->archetypesByPath.At(SandboxHelper::SANDBOX_ARCHETYPE_PATH);
    KeepInSandbox(Global<Helper>().Spawn(_soldiersModel->soldiersById.At(soldierId), team, spawnPosition(), archetype,
                                         _forceLow, Helper::DEFAULT_SOLDIER_LEVEL, Helper::DEFAULT_SOLDIER_RANK,
                                         Helper::DEFAULT_SOLDIER_GEAR_LEVEL, Helper::DEFAULT_SOLDIER_EQUIPPED));
}

void StandaloneSoldierSpawnerView::KeepInSandbox(SceneObject& soldier) const
{
    // New objects join the active scene, which is the arena's light preset: the soldier would go with the arena.
    if (Engine::Scene* sandbox = Owner().GetScene()) {
        soldier.MoveToScene(*sandbox);
    }
}

// Soldiers are spawned with the shared sandbox archetype; this gives each one the archetype at its
// own path. It also lifts the sandbox's fire blocker, so that blocker no longer holds their fire,
// whatever the firing switch says.
void StandaloneSoldierSpawnerView::SwitchArchetype()
{
    if (_locked) {
        return;
    }
    for (const auto& [agentId, soldier] : _agentIdToStandaloneSoldier) {
        if (!soldier || !soldier->agent()) {
            continue;
        }
        const Ref<Quillon::Archetype> archetype = Quillon::ArchetypeParser::Parse(soldier->originalArchetypePath);
        soldier->archetypeModule()->SwitchArchetype(archetype);
        soldier->weaponModule()->UpdateShootBlockers(false, WeaponModule::SANDBOX);
    }
}

void StandaloneSoldierSpawnerView::SetPassiveAbilityToggle(bool status)
{
    if (!_locked) {
        _launchPassiveToggle->SetOn(status);
    }
}

// Raises the lock that SnapshotAction, ReadSnapshot, SwitchArchetype and SetPassiveAbilityToggle
// test before acting.
void StandaloneSoldierSpawnerView::ScenarioStartedHandler()
{
    _locked = true;
    _lockScenarioToggle->SetOn(true);
    _scenarioPathText->SetText(fmt::format(fmt::runtime(PLAYING_SCENARIO_FORMAT), _sandboxModel->scenarioPath));
    if (auto* group = Owner().GetComponent<Engine::ToggleGroup>()) {
        group->NotifyToggleOn(*_lockScenarioToggle);
    }
}

void StandaloneSoldierSpawnerView::ScenarioStoppedHandler()
{
    _locked = false;
    _lockScenarioToggle->SetOn(false);
}

// Keys are collected before the filter is applied, so a letter takes effect in the frame it is
// typed. Until the setup has run the frame is skipped, because the panel has not been built yet.
void StandaloneSoldierSpawnerView::OnUpdate()
{
    if (!_isReady) {
        return;
    }
    CheckClick();
    CollectTypedKeys();
    ApplyFilter();
}

// Only records input: single characters go to a queue, Backspace and Enter to flags, and
// ApplyFilter consumes them. While the tag field has the focus, Backspace and Enter are left to it
// as well.
void StandaloneSoldierSpawnerView::CollectTypedKeys()
{
    // The filter is for the keyboard of a desktop; a device collects no keys. Letters typed into the tag field are
    // the tag's.
    if (Global<SharedSymbols>().IS_ON_DEVICE || _tagToAddInputField->IsFocused()) {
        return;
    }
    const Engine::Input& input = Global<Engine::Input>();
    if (input.WasPressed(Engine::Key::BACKSPACE)) {
        _removeLastCharacter = true;
    }
    if (input.WasPressed(Engine::Key::ENTER)) {
        _validSoldier = true;
    }
    // A text event may carry several characters; each is queued alone. Bytes of other characters than the
    // filter's are dropped when they are applied.
    for (const Engine::KeyStroke& stroke : input.KeyStrokes()) {
        for (const char character : stroke.text) {
            _tappedCharacter.emplace_back(1, character);
        }
    }
}

// Starts from the text on show, adds the queued characters and then takes one off for Backspace.
// With "ma" on show, an accepted "r" and a Backspace in one frame give "mar" and then "ma" again,
// which equals the last filter, so the items are not walked.
void StandaloneSoldierSpawnerView::ApplyFilter()
{
    std::string filter = _commandText->GetText();
    while (!_tappedCharacter.empty()) {
        const std::string typed = std::move(_tappedCharacter.front());
        _tappedCharacter.pop_front();
        if (typed.size() == 1 && std::string_view(FILTER_CHARACTERS).find(typed[0]) != std::string_view::npos) {
            filter += typed;
        }
    }
    if (std::exchange(_removeLastCharacter, false) && !filter.empty()) {
        filter.pop_back();
    }
    // Enter gets past this check even with an unchanged filter, because the walk below is what
    // counts the soldiers shown.
    if (filter == _lastFilter && !_validSoldier) {
        return;
    }
    _lastFilter = filter;
    _commandText->SetText(filter);
    const std::string wanted = ToLower(filter);
    std::vector<StandaloneSoldierSpawnButtonComponent*> shown;
    // Inactive items are included, otherwise one hidden by a longer filter could not come back
    // when the filter gets shorter. An empty filter is found in any name and shows them all.
    for (StandaloneSoldierSpawnButtonComponent* item :
         _spawnSoldierGroup->GetComponentsInChildren<StandaloneSoldierSpawnButtonComponent>(
             Engine::Inactive::INCLUDE)) {
        // Spaces are removed and both sides lowered, so "nwo" finds a soldier called "Iron Wolf"
        // as "ironwolf".
        std::string name = item->soldierConfig()->FullName();
        std::erase(name, ' ');
        const bool isShown = ToLower(name).find(wanted) != std::string::npos;
        item->Owner().SetActive(isShown);
        if (isShown) {
            shown.push_back(item);
        }
    }
    // The flag is cleared first in the condition, so an Enter is used up even when none or several
    // soldiers are shown and does not act later. Only a single match is clicked: for the red team
    // with left Shift held, otherwise for the blue.
    if (std::exchange(_validSoldier, false) && shown.size() == 1) {
        const bool isRed = Global<Engine::Input>().IsHeld(Engine::Key::LEFT_SHIFT);
        shown.front()->ClickHandler(isRed ? RED_TEAM : BLUE_TEAM);
    }
}

// An unknown id gives null in place of an error, so one pointer test by the caller is enough.
StandaloneSoldierAgentCreationController* StandaloneSoldierSpawnerView::Registered(int agentId) const
{
    const Handle<StandaloneSoldierAgentCreationController>* found = _agentIdToStandaloneSoldier.Find(agentId);
    return found ? found->Get() : nullptr;
}

} // namespace Halberd
