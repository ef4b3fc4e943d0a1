/*
 * Starts the game from scenes other than its usual entry scene. The components install the
 * application's parts first and then give Game a setup. The QA tool and the sandbox do so in
 * OnCreate and launch the state machine in OnStart, if they were first. The debug loaders work
 * from the active scene's name: they load its other half, and the 2D one then brings in the hub
 * context and waits for its game context.
 */
#include "game/app/setup/ToolComponents.h"

#include "base/containers/Lists.h"
#include "base/object/Global.h"
#include "base/tasks/Waits.h"
#include "base/text/Strings.h"
#include "engine/automation/AutomationAgent.h"
#include "engine/device/Application.h"
#include "engine/logging/LiveLogger.h"
#include "engine/logging/SharedSymbols.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "framework/game/Game.h"
#include "framework/tessel/ContextHandler.h"
#include "game/app/ApplicationParts.h"
#include "game/app/setup/GameSetup.h"
#include "game/app/setup/QAToolSetup.h"
#include "game/app/setup/SandBoxSetup.h"
#include "game/bundles/Bundles.h"
#include "game/data/application/ApplicationModel.h"
#include "game/data/application/GameInitModel.h"
#include "game/flow/states/ScreenState.h"
#include "game/helpers/scenes/SceneHelper.h"

namespace Halberd {

namespace {

/// It lists nothing.
class AssetBundlesSetup final : public BaseGameSetup
{
};

// One flag for each setup type, so the QA tool's entry and the sandbox's don't block each other.
// Nothing here clears it.
template <class Setup>
struct Entry
{
    bool isTaken = false;
};

/// Only the first entry object of a mode sets the game up. A later one goes away.
template <class Setup>
bool TrySetUpGame(Component& entry)
{
    // Reads the old value and sets the flag in one step: the first call gets false and goes on,
    // the second gets true and is turned away.
    if (std::exchange(Global<Entry<Setup>>().isTaken, true)) {
        LiveLogger::LogWarning("Game singleton already exists!");
        entry.Owner().Destroy();
        return false;
    }
    // The setup is created only here, and its constructor sets the application's mode, so an entry
    // that is turned away leaves the mode alone.
    Game::Instance().Setup(Setup());
    return true;
}

constexpr char SCENE_2D_MARK[] = "_2D";
constexpr char SCENE_3D_MARK[] = "_3D";
/// Frames for the hub context's views to make the game context once the scene is in.
constexpr int CONTEXT_INITIALIZATION_FRAMES = 3;

bool IsContextCurrent()
{
    return Tessel::ContextHandler::GetInstance().CurrentContext() != nullptr;
}

/// Loads beside the active scene its other half, when its name carries the mark.
void LoadCompanionScene(std::string_view mark, std::string_view companionMark)
{
    const std::string& name = Global<Scenes>().Active().Name();
    // With "HUBScreen_2D" active and the marks _2D and _3D this loads "HUBScreen_3D". A name
    // without the mark loads nothing.
    if (Strings::Contains(name, mark)) {
        Global<Scenes>().Load(Strings::Replace(name, mark, companionMark));
    }
}

} // namespace

void QAToolComponent::OnCreate()
{
    ApplicationParts::Install();
    _isFirst = TrySetUpGame<QAToolSetup>(*this);
}

void QAToolComponent::OnStart()
{
    // An entry that was turned away may still get here and must not launch the first one's state
    // machine again.
    if (_isFirst) {
        Game::Instance().stateMachine.SetLaunchState();
    }
}

void SandboxComponent::Describe(TypeBuilder<SandboxComponent>& type)
{
    type.Field("sandboxOldContext", &Self::_sandboxOldContext).Required();
    type.Field("views", &Self::_views);
    type.Field("others", &Self::_others);
}

void SandboxComponent::OnCreate()
{
    ApplicationParts::Install();
    // Only reports the conflict. The setup goes on all the same.
    if (Bundles::Instance().Enabled()) {
        LiveLogger::LogError(ERROR_BUNDLE);
    }
    _isFirst = TrySetUpGame<SandBoxSetup>(*this);
}

void SandboxComponent::OnStart()
{
    if (!_isFirst) {
        return;
    }
    Game::Instance().stateMachine.SetLaunchState();
    GameAccessor::GetModel<GameInitModel>()->progress.Listen({this, &Self::InitializationProgression});
    _sandboxOldContext->SetActive(true);
}

void SandboxComponent::InitializationProgression(const JobSequenceProgress& report)
{
    // Reports below 1, such as 0.99, are passed over.
    if (report.progress >= 1) {
        StartRoutine(WaitRepack());
    }
}

Task<> SandboxComponent::WaitRepack()
{
    co_await NextFrame();
    for (const Handle<Tessel::AbstractView>& view : _views) {
        view->SetEnabled(true);
    }

    // The views get a frame of their own before the other objects wake up.
    co_await NextFrame();
    for (const Handle<SceneObject>& other : _others) {
        other->SetActive(true);
    }
}

void AutomationComponent::Describe(TypeBuilder<AutomationComponent>& type)
{
    type.Field("automationEnabled", &Self::_isAutomationEnabled);
}

void AutomationComponent::OnCreate()
{
    if (Global<Application>().isDevelopmentBuild && _isAutomationEnabled) {
        Owner().AddComponent<AutomationAgent>();
    } else {
        // Removes the whole object with whatever else is on it, also in a development build when
        // the field is off, as it is by default.
        Owner().Destroy();
    }
}

void AssetBundlesSetupBehaviour::OnStart()
{
    ApplicationParts::Install();
    Game::Instance().Setup(AssetBundlesSetup());
    Destroy();
}

void ContextLoaderDebugComponent::OnCreate()
{
    // The scene's views use the game's models from their creation, as the entry scene would have set them up.
    if (IsContextCurrent()) {
        return;
    }
    ApplicationParts::Install();
    // No states means that no setup with states has run yet. A game that has them keeps its setup.
    if (Game::Instance().stateMachine.GetStates().empty()) {
        Game::Instance().Setup(GameSetup());
    }
}

void ContextLoaderDebugComponent::OnStart()
{
    // Asked again, since a context may have appeared after OnCreate.
    if (IsContextCurrent()) {
        return;
    }
    LoadCompanionScene(SCENE_2D_MARK, SCENE_3D_MARK);
    StartRoutine(LoadSceneContext(Global<Scenes>().Active().Name()));
}

void ContextLoaderDebugComponent::OnDestroy()
{
    Global<Scenes>().sceneLoaded.RemoveAll(this);
}

// Takes the name by value: the routine goes on after its caller has returned, when a reference
// could dangle.
Task<> ContextLoaderDebugComponent::LoadSceneContext(std::string sceneName)
{
    co_await NextFrame();
    if (const SceneNameEnum* scene = SceneHelper::SceneNameToSceneEnum().Find(sceneName)) {
        _currentScene = *scene;
    }
    for (const Handle<StateController>& state : Game::Instance().stateMachine.GetStates()) {
        const auto* screen = dynamic_cast<const ScreenState*>(state.Get());
        // The first match in the states' order wins. Without one the type stays null, and the hub
        // context is loaded anyway.
        if (screen && Contains(screen->SceneNames(), sceneName)) {
            _currentApplicationStateType = &screen->GetType();
            break;
        }
    }
    ApplicationModel::SetFirstSceneLaunch(true);
    // Listens before it loads, so that a load that ends at once isn't missed.
    Global<Scenes>().sceneLoaded.Add({this, &Self::SceneAdded});
    Global<Scenes>().Load(SceneHelper::HUB_CONTEXT_SCENE_NAME);
}

void ContextLoaderDebugComponent::SceneAdded(Scene& scene)
{
    // The screen's other half may be reported here too and must not start the wait.
    if (scene.Name() != SceneHelper::HUB_CONTEXT_SCENE_NAME) {
        return;
    }
    Global<Scenes>().sceneLoaded.RemoveAll(this);
    StartRoutine(WaitContextinitialization());
}

Task<> ContextLoaderDebugComponent::WaitContextinitialization()
{
    for (int frame = 0; frame < CONTEXT_INITIALIZATION_FRAMES; ++frame) {
        co_await NextFrame();
    }
    // Asked once: if no context is there after the three frames, Context() stays empty.
    _context = Tessel::ContextHandler::GetInstance().CurrentContext();
}

void Loader2DSceneDebugComponent::OnStart()
{
    if (Global<SharedSymbols>().IS_IN_EDITOR && !IsContextCurrent()) {
        // When the 2D scene was started first and is still active, its name lacks _3D and nothing
        // is loaded, so the two loaders don't keep loading each other's scenes.
        LoadCompanionScene(SCENE_3D_MARK, SCENE_2D_MARK);
    }
}

} // namespace Halberd
