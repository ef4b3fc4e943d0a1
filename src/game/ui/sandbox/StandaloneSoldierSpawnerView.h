/*
 * Declares the screen class that joins the sandbox's buttons, toggles and pointer clicks to the
 * soldiers standing in the loaded scenes. Per-soldier state sits in ordered maps keyed by agent
 * id, while one selected soldier, one ground collider, a lock flag and a list of cover markers are
 * shared by the handlers. Most handlers return nothing and take few arguments, so what one step
 * learns reaches the next through these members. A composition is held as an optional snapshot,
 * with an index map, a counter and a list of soldiers kept beside it while it is rebuilt.
 */
#pragma once

#include "base/containers/OrderedMap.h"
#include "base/math/Vector.h"
#include "base/tasks/Task.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/scene/Layers.h"
#include "game/data/debug/SandboxModel.h"
#include "game/net/bridge/VantorComplientView.h"
#include "game/ui/sandbox/StandaloneCoverMakerBehaviour.h"
#include "game/ui/sandbox/StandaloneTargetPositionMarkerBehaviour.h"

#include <deque>
#include <optional>

namespace Engine {
// Forward declarations are enough for types used behind a reference, pointer, Handle or Ref. A
// member held by value, such as _loadedSnapshot or _mouseClickLayerMask, needs the full definition
// from an include.
class Button;
class Collider;
class Image;
class InputField;
class Scene;
class Slider;
class Template;
class Text;
class Toggle;
class Transform;
} // namespace Engine

namespace Quillon {
class Agent;
class Environment;
} // namespace Quillon

namespace Halberd {

class AbilityConfig;
class AbilityModule;
class ArenaConfigModel;
class ArenaModel;
class BattleTemplateService;
class HealthModule;
class SoldierConfig;
class SoldiersConfigModel;
class StandaloneSoldierAgentCreationController;
class StandaloneSoldierSpawnButtonComponent;
class TargetModule;

/// The sandbox's main screen. A developer loads an arena and a template, spawns configured soldiers for either team
/// at the ring marker, clicks one to select it, sends it to a point of the ground or into a cover, gives it a target
/// from the ring, switches its test states, and saves or reads back the whole composition. Its start-up, scenes and
/// soldiers are in this file's .cpp; the selection and the soldier commands in StandaloneSoldierSpawnerCommands.cpp;
/// the compositions and the screenshot staging in StandaloneSoldierSpawnerSnapshots.cpp.
class StandaloneSoldierSpawnerView final : public VantorComplientView
{
    DECLARE_TYPE(StandaloneSoldierSpawnerView, VantorComplientView);

public:
    // The team constants are char arrays. Compare them with a std::string, which tests the text;
    // == between two arrays tests addresses.
    static constexpr char BLUE_TEAM[] = "Blue";
    static constexpr char RED_TEAM[] = "Red";
    static constexpr char GROUND_OBJECT_NAME[] = "GroundTemplate";
    static constexpr char GROUND_LAYER[] = "SandboxGround";
    // This text is also the start of COVER_MARKER_NAME, so a plain substring search for "Cover"
    // matches "CoverMarker" too. Code that looks for scene covers by this part has to rule the
    // markers out separately.
    static constexpr char COVER_NAME_PART[] = "Cover";
    static constexpr char COVER_MARKER_NAME[] = "CoverMarker";
    static constexpr char UI_LAYER[] = "UI";
    // There is one placeholder, {0}, so formatting takes one argument: "Dust" gives "Playing
    // scenario at 'Dust'."
    static constexpr char PLAYING_SCENARIO_FORMAT[] = "Playing scenario at '{0}'.";
    static constexpr char NO_TARGET[] = "NO_TARGET";
    static constexpr char LOW_CAPTION[] = "LOW";
    static constexpr char MEDIUM_CAPTION[] = "MD";
    static constexpr char FIRE_ON[] = "Fire on ";
    /// All that the resurrect button does: the sandbox stands nobody up.
    static constexpr char RESURRECT_WARNING[] = "RESURECT IS UNAVAILABLE FOR NOW!";
    // ASCII letters in both cases and the ten digits, 62 characters in all; space, hyphen and
    // underscore are not among them.
    static constexpr char FILTER_CHARACTERS[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

    /// Where "Save Compo" writes and "Read Compo" reads, under the player's folder.
    static constexpr char COMPOSITION_FILE[] = "Sandbox/Compo.json";

    /// How far a pointer ray reaches, in metres.
    static constexpr float RAY_LENGTH = 100;

    static void Describe(TypeBuilder<StandaloneSoldierSpawnerView>& type);

    /// `team` is "Blue" or "Red".
    void SpawnSoldier(uint32_t soldierId, const std::string& team);

    /// Moves a new soldier into the sandbox's own scene, which outlasts every arena and template.
    void KeepInSandbox(SceneObject& soldier) const;
    // Replaces the previous collider: there is one ground at a time, unlike the covers, which are
    // kept as a list.
    void SetGroundCollider(Engine::Collider* collider) { _groundCollider = collider; }
    // The list is taken by value, so a caller that no longer needs its own can move it in.
    void RegisterMarkerCollider(std::vector<Handle<StandaloneCoverMakerBehaviour>> coverMarkers);
    void SetPassiveAbilityToggle(bool status);

    /// Reads a composition from its text; an unreadable one is the default composition.
    void ReadSnapshot(const std::string& text);

    // Dereferences the handle without a check, so _spawnMarker must be set in the scene before
    // anyone calls this.
    StandaloneTargetPositionMarkerBehaviour& spawnMarker() const { return *_spawnMarker; }
    Vector3 spawnPosition() const;
    const Ref<Engine::Template>& selectedSoldierMarkerTemplate() const { return _selectedSoldierMarkerTemplate; }
    const Ref<Engine::Template>& coverMarkerTemplate() const { return _coverMarkerTemplate; }

    // Returns a reference to the member, so the text changes when another scene is loaded. Copy it
    // to remember the earlier name.
    const std::string& currentScene() const { return _currentScene; }
    const std::string& currentTemplate() const { return _currentTemplate; }
    bool isLocked() const { return _locked; }

private:
    // Start-up, scenes and soldiers.
    void OnEnable() override;
    void OnUpdate() override;
    void OnCustomDestroy() override;
    void InitializationComplete();
    void BindControls();
    void SpawnSoldierClickHandler(bool isOn);
    void SpawnSceneClickHandler(bool isOn);
    void SpawnTemplateClickHandler(bool isOn);
    void LaunchActionClickHandler(bool isOn);
    void LockScenarioToggleHandler(bool isOn);
    void SwitchForceLowTemplateClickHandler(bool isOn);
    void CreateSoldierItems();
    void CreateTemplateItems();
    void CreateArenaItems();
    void CreateLaunchActions();
    // Returns the new button by reference, so the caller can attach its own click handler without
    // a null check.
    Engine::Button& CreateCaptionedButton(const Engine::Template& item, Engine::SceneObject& group,
                                          const std::string& caption);
    void EnvironmentReady();
    void OnEnvironmentAdded(int layerId);
    void LoadArena(int index);
    // slot is writable, which lets one routine serve both _currentScene and _currentTemplate. Do
    // not pass the same string for both parameters: writing slot would then change sceneName in
    // the middle of the call.
    void SpawnScene(const std::string& sceneName, std::string& slot);
    void CeaseUsedCovers();
    void SceneLoadedHandler(Engine::Scene& scene);
    void SetUpTemplateScene(Engine::Scene& scene);
    void AgentAddedHandler(Quillon::Agent& agent);
    void AgentRemovedHandler(Quillon::Agent& agent);
    void SoldierInitialized(int agentId, StandaloneSoldierAgentCreationController& controller);
    void SwitchArchetype();
    void ScenarioStartedHandler();
    void ScenarioStoppedHandler();
    // Neither this nor ApplyFilter takes or returns anything, so the typed text passes between
    // them through _tappedCharacter and _removeLastCharacter. Keys have to be collected before the
    // filter can see them.
    void CollectTypedKeys();
    void ApplyFilter();

    // Selection and soldier commands.
    void CheckClick();
    /// Where a pointer was released in this frame: one touch that ended on a device, the left button elsewhere.
    static std::optional<Vector2> ReleasedPointer();
    bool IsLockByUI() const;
    // Tests the one collider it is given, so the ground and each cover need their own call. An
    // empty result means there is no point to use.
    std::optional<Vector3> CheckHit(Vector2 position, const Engine::Collider& collider) const;
    void ClickOnGround(Vector3 point);
    void ClickOnCover(StandaloneCoverMakerBehaviour& marker);
    void StopMoovingBtNodes(StandaloneSoldierAgentCreationController& soldier);
    void InteruptMoovingTree(const std::string& treeName, StandaloneSoldierAgentCreationController& soldier);
    void ClickOnSoldier(int agentId);
    // The three flags are adjacent bools in the order immortal, strafe, firing, which is not the
    // order of the toggle fields below; swapped arguments still compile. targetConfig is a pointer
    // and may therefore be null, unlike soldier.
    void SetSelectedSoldier(StandaloneSoldierAgentCreationController& soldier, bool immortal, bool strafe, bool firing,
                            const SoldierConfig* targetConfig);
    void SetSoldierHealth(float health, float maxHealth);
    void HealthChangedHandler(HealthModule& health);
    void SoldierKilledHandler(HealthModule& health);
    void AgentTargetChangedHandler(TargetModule& targetModule);
    void ActiveAbilityEnded(AbilityModule& abilities, const AbilityConfig& config);
    void SliderOnHealth(float value);
    static void SetButtonInteractibility(Engine::Button& button, bool interactable);
    void SetTargetAgentClickHandler();
    void ClickOnSetTargetAgent(Quillon::Agent* target);
    void SetSoldierTargetName(const std::string& name);
    void HideSoldierMenu();
    void ToggleStrafe(bool on);
    void ToggleImmortal(bool on);
    void ToggleCrit(bool on);
    void ToggleFiring(bool on);
    void TogglePassiveAbility(bool on);
    void ToggleLoopActiveAbility(bool on);
    // Takes no bool, unlike its neighbours: it is a single press with no on or off state, and no
    // map below records it.
    void ToggleActiveAbility();
    void ClickOnKill();
    void ClickOnResurect();
    void ClickOnErase();
    void AddTagClickHandler();
    void SoldierHideMenuClickHandler();
    void PauseClickHandler();

    /// The controller registered under the agent's id, or null.
    StandaloneSoldierAgentCreationController* Registered(int agentId) const;
    /// Whether a guarded toggle may act: a selection that is not locked, and a stored state that differs.
    bool MayToggle(const OrderedMap<int, bool>& states, bool on) const;
    // Returns a plain bool, so a caller cannot tell an agent with no entry from one whose stored
    // state has the same value.
    static bool StateOf(const OrderedMap<int, bool>& states, int agentId);

    // Compositions and screenshots.
    void SnapshotAction();
    void ReadSnapshot();
    void ReadTemplateSnapShot();
    void ReadSoldierSnapShot();
    void SnapShotSoldierReady(int agentId, StandaloneSoldierAgentCreationController& controller);
    void SetupSnapAgentAfterReady(StandaloneSoldierAgentCreationController& controller);
    void TakeScreenShot(bool showSpawn);
    // Takes no argument, so the choice given to TakeScreenShot has to reach it through a member
    // such as _showSpawnPosition. Being a task, it may finish after its caller has returned, and
    // members can change in between.
    Task<> TakeScreenshotAsync();

    Handle<SoldiersConfigModel> _soldiersModel;
    Handle<ArenaConfigModel> _arenaConfigModel;
    Handle<ArenaModel> _arenaModel;
    Handle<SandboxModel> _sandboxModel;
    Handle<BattleTemplateService> _battleTemplateService;
    std::string _currentScene;
    std::string _currentTemplate;
    OrderedMap<int, Handle<StandaloneSoldierAgentCreationController>> _agentIdToStandaloneSoldier;
    Handle<StandaloneSoldierAgentCreationController> _selectedSoldier;
    // This map and the five after it hold one switch each, keyed by agent id. A soldier's entries
    // are spread over all six, so code that drops an agent has to consider every one.
    OrderedMap<int, bool> _agentIdToStrafeToggle;
    OrderedMap<int, bool> _agentIdToImmortalToggle;
    OrderedMap<int, bool> _agentIdToCriticalToggle;
    OrderedMap<int, bool> _agentIdToFiringToggle;
    OrderedMap<int, bool> _agentIdToPassiveAbilityToggle;
    OrderedMap<int, bool> _agentIdToLoopActiveAbilityToggle;
    // The key is the agent that aims and the value is the soldier aimed at. One soldier can
    // therefore appear both as a key and as the value of several others, and removing it concerns
    // both sides.
    OrderedMap<int, Handle<StandaloneSoldierAgentCreationController>> _agentIdToTarget;
    Handle<Quillon::Environment> _environment;
    bool _locked = false;
    bool _forceLow = false;
    Handle<Engine::Collider> _groundCollider;
    // Holds the marker behaviours themselves, not colliders, despite the name.
    std::vector<Handle<StandaloneCoverMakerBehaviour>> _coverColliders;
    bool _soldierMenuIsHide = false;
    bool _isPause = false;
    std::deque<std::string> _tappedCharacter;
    bool _validSoldier = false;
    bool _removeLastCharacter = false;
    // Separate from _isReady: both start false, and nothing in the declarations ties one to the
    // other, so check the one you mean.
    bool isInitialized = false;
    bool _isReady = false;
    std::string _lastFilter;

    // Empty until a composition has been read, so test it before use.
    std::optional<SandboxSnapshot> _loadedSnapshot;
    OrderedMap<int, int> _sceneObjectIDtoSnapIndex;
    // A counter, not a flag; it differs from the method SnapShotSoldierReady only in its
    // underscore and first letter.
    int _snapShotSoldierReady = 0;
    std::vector<Handle<StandaloneSoldierAgentCreationController>> _snapAgents;
    bool _showSpawnPosition = false;

    // Set in the scene.
    Handle<Engine::Toggle> _openSoldierMenuToggle;
    Handle<Engine::Toggle> _openSceneMenuToggle;
    Handle<Engine::Toggle> _openTemplateMenuToggle;
    Handle<Engine::Toggle> _openLaunchActionMenuToggle;
    Handle<Engine::Toggle> _forceLowTemplateToggle;
    Handle<Engine::Text> _forceLowTemplateToggleText;
    Handle<Engine::Toggle> _lockScenarioToggle;
    Handle<Engine::SceneObject> _scenarioMenuRoot;
    Handle<Engine::Text> _scenarioPathText;
    Handle<Engine::Button> _pauseActionButton;
    Ref<Engine::Template> _soldierButton;
    Ref<Engine::Template> _sceneButton;
    Ref<Engine::Template> _templateButton;
    Ref<Engine::Template> _launchActionButton;
    Handle<Engine::SceneObject> _spawnSoldierGroup;
    Handle<Engine::SceneObject> _spawnSceneGroup;
    Handle<Engine::SceneObject> _spawnTemplateGroup;
    Handle<Engine::SceneObject> _launchActionGroup;
    Ref<Engine::Template> _selectedSoldierMarkerTemplate;
    Ref<Engine::Template> _coverMarkerTemplate;
    Ref<Engine::Template> _blueSpawnCube;
    Ref<Engine::Template> _redSpawnCube;
    Handle<Engine::SceneObject> _soldierMenuRoot;
    Handle<Engine::SceneObject> _soldierHideButtonRoot;
    std::vector<Handle<Engine::Image>> _soldierTeamBackgroundImages;
    std::vector<Handle<Engine::Button>> _soldierTeamButtons;
    Handle<Engine::Text> _soldierNameText;
    Handle<Engine::Slider> _soldierHealthSlider;
    Handle<Engine::Text> _soldierHealthValueText;
    Handle<Engine::Text> _firingTargetText;
    Handle<Engine::Toggle> _strafeToggle;
    Handle<Engine::Toggle> _immortalToggle;
    Handle<Engine::Toggle> _critToggle;
    Handle<Engine::Toggle> _firingToggle;
    Handle<Engine::Toggle> _launchPassiveToggle;
    Handle<Engine::Toggle> _loopActiveToggle;
    // A Button despite its name, so it has no on or off value to read back.
    Handle<Engine::Button> _launchActiveToggle;
    Handle<Engine::Button> _killButton;
    Handle<Engine::Button> _resurectButton;
    Handle<Engine::Button> _setTargetButton;
    Handle<Engine::Button> _eraseSoldierButton;
    Handle<Engine::Button> _addTagButton;
    Handle<Engine::InputField> _tagToAddInputField;
    Handle<StandaloneTargetPositionMarkerBehaviour> _spawnMarker;
    // Starts with every layer accepted, so clicks are not narrowed by layer until another mask is
    // assigned.
    Engine::LayerMask _mouseClickLayerMask = Engine::LayerMask::EVERYTHING;
    Handle<Engine::Text> _commandText;
    Handle<Engine::SceneObject> guideFlag;
};

} // namespace Halberd
