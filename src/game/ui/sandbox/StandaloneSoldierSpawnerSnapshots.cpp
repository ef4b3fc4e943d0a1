// The sandbox's compositions, saved from the soldiers on stage and read back in up to three steps (arena scene,
// template scene, soldiers), and the staging of a screenshot without the interface.

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/smart-objects/SmartObject.h"
#include "ai/runtime/world/Environment.h"
#include "base/files/Files.h"
#include "base/log/Console.h"
#include "base/tasks/Waits.h"
#include "engine/logging/LiveLogger.h"
#include "engine/loop/Time.h"
#include "engine/render/pipeline/RenderSystem.h"
#include "engine/render/scene/Renderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/Canvas.h"
#include "game/battle/assembly/CoverSmartObjectComponents.h"
#include "game/battle/assembly/StandaloneAgentCreationControllers.h"
#include "game/battle/services/soldiers/InstantiateSandboxSoldierHelper.h"
#include "game/data/arenas/ArenaConfig.h"
#include "game/data/arenas/ArenaConfigModel.h"
#include "game/data/arenas/ArenaModel.h"
#include "game/data/battle/ArchetypeModels.h"
#include "game/data/debug/SandboxSnapshotParser.h"
#include "game/data/debug/SandboxSnapshotWritter.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/flow/events/RenderingEvents.h"
#include "game/helpers/battle/BlackboardHelper.h"
#include "game/helpers/battle/SandboxHelper.h"
#include "game/helpers/battle/SmartObjectHelper.h"
#include "game/helpers/battle/TagHelper.h"
#include "game/helpers/paths/ConfigHelper.h"
#include "game/ui/sandbox/StandaloneCoverMakerBehaviour.h"
#include "game/ui/sandbox/StandaloneSoldierSpawnerView.h"
#include "game/ui/sandbox/StandaloneTargetPositionMarkerBehaviour.h"

namespace Halberd {

namespace {

/// The staging hides the interface this long, in seconds, once the hiding has been drawn.
constexpr float SETTLE_SECONDS = 0.1f;
constexpr float STAGING_SECONDS = 1.0f;
constexpr char SCREENSHOT_FILE[] = "Sandbox/Screenshot.png";
const Vector3 SPAWN_CUBE_SCALE{0.7f, 0.1f, 0.7f};

std::string ProfileFile(std::string_view name)
{
    return ConfigHelper::PersistantDataPath() + std::string(name);
}

} // namespace

// Builds parallel lists: entry i of each one describes the same soldier, so a soldier is either
// skipped before the first push or gets an entry in all of them. ReadSoldierSnapShot and
// SetupSnapAgentAfterReady read the lists back by that shared index, and a new list has to be
// filled under the same rule.
void StandaloneSoldierSpawnerView::SnapshotAction()
{
    if (_locked) {
        return;
    }
    SandboxSnapshot snapshot;
    snapshot.arena = _currentScene;
    snapshot.templateName = _currentTemplate;
    std::vector<int> agentIds;
    for (const auto& [agentId, soldier] : _agentIdToStandaloneSoldier) {
        if (!soldier || !soldier->agent()) {
            continue;
        }
        Quillon::Agent& agent = *soldier->agent();
        snapshot.soldierIds.push_back(soldier->soldierConfig()->id);
        snapshot.soldierTeams.push_back(agent.teamName);
        const Vector3 position = agent.actor->position;
        // Only the ground plane is kept and the second component carries z: a soldier at (2, 0.3,
        // 5) is stored as (2, 5) and comes back at (2, 0, 5).
        snapshot.soldierPositions.emplace_back(position.x, position.z);
        snapshot.soldierImmortalState.push_back(StateOf(_agentIdToImmortalToggle, agentId));
        snapshot.soldierStrafState.push_back(StateOf(_agentIdToStrafeToggle, agentId));
        snapshot.soldierFiringState.push_back(StateOf(_agentIdToFiringToggle, agentId));
        // Minus one stands for no cover. CeaseUsedCovers writes null under the same blackboard
        // key, so the cover is tested before its component is asked for, even when the key is
        // present.
        int coverIndex = -1;
        Quillon::DataContainer& blackboard = *soldier->blackboardModule()->data;
        if (blackboard.ContainKey<Quillon::SmartObject>(BlackboardHelper::CURRENT_COVER)) {
            const Ref<Quillon::SmartObject> cover =
                blackboard.Get<Quillon::SmartObject>(BlackboardHelper::CURRENT_COVER);
            if (const Ref<CoverSmartObjectComponent> component =
                    cover ? cover->GetComponent<CoverSmartObjectComponent>() : nullptr) {
                coverIndex = component->coverIndex();
            }
        }
        snapshot.soldierCoverIds.push_back(coverIndex);
        agentIds.push_back(agentId);
    }
    // Targets need a second pass because a soldier may aim at one that comes later in the map.
    // They are stored as positions in the lists and not as agent ids, since reading spawns new
    // agents: with agents 7, 9 and 12, a soldier aiming at 12 is saved with index 2, and one
    // without a target with -1.
    for (const int agentId : agentIds) {
        const Handle<StandaloneSoldierAgentCreationController>* target = _agentIdToTarget.Find(agentId);
        const int targetIndex = target && *target ? IndexOf(agentIds, (*target)->agentId()) : -1;
        snapshot.soldierTargetIndexes.push_back(targetIndex);
    }
    const std::string path = ProfileFile(COMPOSITION_FILE);
    try {
        Files::WriteAtomically(path, SandboxSnapshotWritter::Write(snapshot));
        LiveLogger::Log("[Sandbox] Composition saved to " + path);
    } catch (const std::exception& exception) {
        LiveLogger::LogWarning("[Sandbox] No composition saved: " + Console::Describe(exception));
    }
}

// Loads the saved text and hands it to the overload that parses it. A read that throws and a file
// that is not there are told apart, since the second only means that nothing has been saved yet.
// Either way the stage stays as it is.
void StandaloneSoldierSpawnerView::ReadSnapshot()
{
    if (_locked) {
        return;
    }
    std::optional<std::string> text;
    try {
        text = Files::TryRead(ProfileFile(COMPOSITION_FILE));
    } catch (const std::exception& exception) {
        LiveLogger::LogWarning("[Sandbox] No composition read: " + Console::Describe(exception));
        return;
    }
    if (!text) {
        LiveLogger::LogWarning("[Sandbox] No composition has been saved yet");
        return;
    }
    ReadSnapshot(*text);
}

// Runs the arena step, then passes control to ReadTemplateSnapShot: at once when the arena is
// already the current one or has no scene, otherwise from SceneLoadedHandler when the new arena
// has come in. The parsed composition stays in _loadedSnapshot because the later steps may run
// after this call has returned.
void StandaloneSoldierSpawnerView::ReadSnapshot(const std::string& text)
{
    _loadedSnapshot = SandboxSnapshotParser::Parse(text);
    const SandboxSnapshot& snapshot = *_loadedSnapshot;
    for (const Ref<ArenaConfig>& arena : _arenaConfigModel->arenasById.Values()) {
        if (arena->scene == snapshot.arena) {
            _arenaModel->EnterArena(arena->id, *_arenaConfigModel);
            Dispatch(New<RenderSettingsEvent>(RenderSettingsEvent::UPDATE_RENDER_SETTINGS,
                                              _arenaModel->currentRenderSettings));
            break;
        }
    }
    // SpawnScene returns without loading when the slot already holds the scene, so no load event
    // would come to start the template step; it is called directly here.
    if (snapshot.arena == _currentScene) {
        ReadTemplateSnapShot();
    } else if (!Engine::Scenes::Exists(snapshot.arena)) {
        // A scene that this build lacks would never load, and the reading would wait for it for ever.
        LiveLogger::LogWarning("[Sandbox] The composition's arena '" + snapshot.arena + "' has no scene");
        ReadTemplateSnapShot();
    } else {
        SpawnScene(snapshot.arena, _currentScene);
    }
}

// Swapping the flag to true lets the step run once for a loaded composition, however many scenes
// finish loading afterwards.
void StandaloneSoldierSpawnerView::ReadTemplateSnapShot()
{
    if (!_loadedSnapshot || std::exchange(_loadedSnapshot->templateLoaded, true)) {
        return;
    }
    const std::string templateName = _loadedSnapshot->templateName;
    if (templateName == _currentTemplate) {
        // Nothing is loaded here, but SpawnScene is still called for what it does ahead of its
        // early return: for a known template it announces the scene and releases the covers in
        // use, leaving them to the composition's soldiers.
        SpawnScene(templateName, _currentTemplate);
        ReadSoldierSnapShot();
    } else if (!Engine::Scenes::Exists(templateName)) {
        LiveLogger::LogWarning("[Sandbox] The composition's template '" + templateName + "' has no scene");
        ReadSoldierSnapShot();
    } else {
        // The soldiers wait for SceneLoadedHandler, because the covers they may take are set up
        // when the scene comes in.
        SpawnScene(templateName, _currentTemplate);
    }
}

// Spawns the composition's soldiers and leaves their switches, covers and targets to
// SetupSnapAgentAfterReady. The counter and both collections are reset first, so that a second
// reading does not count the soldiers of the first.
void StandaloneSoldierSpawnerView::ReadSoldierSnapShot()
{
    if (!_loadedSnapshot || std::exchange(_loadedSnapshot->soldierLoaded, true)) {
        return;
    }
    _sceneObjectIDtoSnapIndex.Clear();
    _snapAgents.clear();
    _snapShotSoldierReady = 0;
    using Helper = InstantiateSandboxSoldierHelper;
    const Ref<Quillon::Archetype> archetype =
        GetModel<ArchetypesConfigModel>()->archetypesByPath.At(SandboxHelper::SANDBOX_ARCHETYPE_PATH);
    const SandboxSnapshot& snapshot = *_loadedSnapshot;
    for (int i = 0; i < std::ssize(snapshot.soldierIds); ++i) {
        const Ref<SoldierConfig> config = _soldiersModel->soldiersById.GetOr(snapshot.soldierIds[i], nullptr);
        if (!config) {
            // Mapping it would keep the ready count from ever completing.
            LiveLogger::LogWarning(
                fmt::format("[Sandbox] The composition's soldier {} is not configured", snapshot.soldierIds[i]));
            continue;
        }
        const Vector2 place = snapshot.soldierPositions[i];
        // The false stands where SpawnSoldier passes _forceLow: a composition does not follow that
        // toggle.
        SceneObject& body = Global<Helper>().Spawn(
            config, snapshot.soldierTeams[i], {place.x, 0, place.y}, archetype, false, Helper::DEFAULT_SOLDIER_LEVEL,
            Helper::DEFAULT_SOLDIER_RANK, Helper::DEFAULT_SOLDIER_GEAR_LEVEL, Helper::DEFAULT_SOLDIER_EQUIPPED);
        KeepInSandbox(body);
        auto& controller = body.RequireComponent<StandaloneSoldierAgentCreationController>();
        _snapAgents.emplace_back(&controller);
        // The instance id leads back to the snapshot index because skipped soldiers leave gaps. If
        // the second of three is not configured, _snapAgents holds two entries while the map holds
        // the indexes 0 and 2, so a position in _snapAgents is not a snapshot index.
        _sceneObjectIDtoSnapIndex.Set(body.InstanceId(), i);
        controller.initialized().Bind({this, &Self::SnapShotSoldierReady});
    }
}

// Counts the soldiers as they initialize and sets them up together on the last one, because a
// soldier's target may initialize after it. With two mapped soldiers the first call only registers
// and returns; the second finds the count equal to the map's size and goes on.
void StandaloneSoldierSpawnerView::SnapShotSoldierReady(int agentId,
                                                        StandaloneSoldierAgentCreationController& controller)
{
    _agentIdToStandaloneSoldier.Set(agentId, &controller);
    ++_snapShotSoldierReady;
    if (_snapShotSoldierReady != _sceneObjectIDtoSnapIndex.Size()) {
        return;
    }
    for (const Handle<StandaloneSoldierAgentCreationController>& soldier : std::vector(_snapAgents)) {
        if (soldier && soldier->agent()) {
            SetupSnapAgentAfterReady(*soldier);
        }
    }
}

void StandaloneSoldierSpawnerView::SetupSnapAgentAfterReady(StandaloneSoldierAgentCreationController& controller)
{
    const int* index = _sceneObjectIDtoSnapIndex.Find(controller.Owner().InstanceId());
    if (!index || !_loadedSnapshot) {
        return;
    }
    const int i = *index;
    const SandboxSnapshot& snapshot = *_loadedSnapshot;
    const int agentId = controller.agentId();
    if (const int coverId = snapshot.soldierCoverIds[i]; coverId >= 0 && _environment) {
        for (const Ref<Quillon::SmartObject>& cover :
             _environment->GetSmartObjectsByLayer(SmartObjectHelper::COVER_LAYER)) {
            const Ref<CoverSmartObjectComponent> component = cover->GetComponent<CoverSmartObjectComponent>();
            if (!component || component->coverIndex() != coverId) {
                continue;
            }
            Quillon::DataContainer& blackboard = *controller.blackboardModule()->data;
            blackboard.Set<Quillon::SmartObject>(BlackboardHelper::CURRENT_COVER, cover);
            blackboard.Set<Vector3>(BlackboardHelper::TARGET_COVER_POSITION, cover->Position());
            blackboard.Set<Quillon::SmartObject>(BlackboardHelper::TARGET_COVER, cover);
            controller.archetypeModule()->AddTag(TagHelper::COVER);
        }
    }
    _agentIdToImmortalToggle.Set(agentId, snapshot.soldierImmortalState[i]);
    controller.SetImmortal(snapshot.soldierImmortalState[i]);
    _agentIdToStrafeToggle.Set(agentId, snapshot.soldierStrafState[i]);
    controller.strafingModule()->SetWantStraf(snapshot.soldierStrafState[i]);
    if (const int targetIndex = snapshot.soldierTargetIndexes[i]; targetIndex >= 0) {
        // The target index is turned into an instance id and then into a controller. A target that
        // was skipped for want of a configuration has no entry in the map, so its shooter is left
        // without one.
        for (const auto& [instanceId, mapped] : _sceneObjectIDtoSnapIndex) {
            if (mapped != targetIndex) {
                continue;
            }
            for (const Handle<StandaloneSoldierAgentCreationController>& target : _snapAgents) {
                if (target && target->Owner().InstanceId() == instanceId && target->isReady()) {
                    controller.archetypeModule()->AddTag(TagHelper::HAS_TARGET);
                    controller.archetypeModule()->AddTag(TagHelper::HAS_TARGET_IN_RANGE);
                    _agentIdToTarget.Set(agentId, target);
                    controller.targetModule()->SetTargetAgent(target->agent());
                }
            }
            break;
        }
    }
    // Only a raised switch needs work, since soldiers start with the blocker up. The state is
    // recorded along with lifting the blocker because SoldierInitialized computes the blocker from
    // it and would put it back if it ran afterwards.
    if (snapshot.soldierFiringState[i]) {
        _agentIdToFiringToggle.Set(agentId, true);
        controller.weaponModule()->UpdateShootBlockers(false, WeaponModule::SANDBOX);
    }
}

void StandaloneSoldierSpawnerView::TakeScreenShot(bool showSpawn)
{
    _showSpawnPosition = showSpawn;
    StartRoutine(TakeScreenshotAsync());
}

// Collects what is to vanish, hides it, takes the picture and brings the same things back. Only
// enabled canvases and renderers are listed, so those that were off stay off. Handles are kept
// because objects may be destroyed during the two waits, which is why the restoring loops test
// them and the hiding loops, running before the first wait, do not.
Task<> StandaloneSoldierSpawnerView::TakeScreenshotAsync()
{
    const Engine::Scenes& scenes = Global<Engine::Scenes>();
    std::vector<Handle<Engine::Canvas>> canvases;
    for (Engine::Canvas* canvas : scenes.FindComponents<Engine::Canvas>()) {
        if (canvas->IsEnabled()) {
            canvases.emplace_back(canvas);
        }
    }
    std::vector<Handle<Engine::Renderer>> renderers;
    for (const Handle<StandaloneCoverMakerBehaviour>& marker : _coverColliders) {
        if (!marker) {
            continue;
        }
        for (Engine::Renderer* renderer : marker->Owner().GetComponentsInChildren<Engine::Renderer>()) {
            if (renderer->IsEnabled()) {
                renderers.emplace_back(renderer);
            }
        }
    }
    const int uiLayer = Engine::Layer::Named(UI_LAYER).index;
    for (Engine::Renderer* renderer : scenes.FindComponents<Engine::Renderer>()) {
        if (renderer->IsEnabled() && renderer->Owner().layer == uiLayer) {
            renderers.emplace_back(renderer);
        }
    }
    std::vector<Handle<SceneObject>> cubes;
    if (_showSpawnPosition) {
        // The arena's spawns are where the player's soldiers enter: blue there, red on the mirror side.
        for (const Vector3& spawn : _arenaConfigModel->spawnPositions) {
            // The mirror flips x alone: a spawn at (-6, 0, 2) gets a blue cube there and a red one
            // at (6, 0, 2).
            const Vector3 mirror{-spawn.x, spawn.y, spawn.z};
            for (const auto& [cube, at] : {std::pair{_blueSpawnCube, spawn}, std::pair{_redSpawnCube, mirror}}) {
                SceneObject& copy = Instantiate(*cube, at, Math::IDENTITY);
                copy.transform.SetLocalScale(SPAWN_CUBE_SCALE);
                cubes.emplace_back(&copy);
            }
        }
    }
    for (const Handle<Engine::Canvas>& canvas : canvases) {
        canvas->SetEnabled(false);
    }
    for (const Handle<Engine::Renderer>& renderer : renderers) {
        renderer->SetEnabled(false);
    }
    co_await WaitSeconds(SETTLE_SECONDS);
    try {
        Global<Engine::RenderSystem>().SaveScreenshot(ProfileFile(SCREENSHOT_FILE));
    } catch (const std::exception& exception) {
        // Headless runs have no picture to take; the staging goes on all the same.
        LiveLogger::LogWarning("[Sandbox] No screenshot: " + Console::Describe(exception));
    }
    co_await WaitSeconds(STAGING_SECONDS);
    for (const Handle<Engine::Canvas>& canvas : canvases) {
        if (canvas) {
            canvas->SetEnabled(true);
        }
    }
    for (const Handle<Engine::Renderer>& renderer : renderers) {
        if (renderer) {
            renderer->SetEnabled(true);
        }
    }
    for (const Handle<SceneObject>& cube : cubes) {
        if (cube) {
            cube->Destroy();
        }
    }
}

} // namespace Halberd
