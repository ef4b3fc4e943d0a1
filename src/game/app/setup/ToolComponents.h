#pragma once

#include "base/tasks/Task.h"
#include "engine/scene/Component.h"
#include "framework/tessel/AbstractView.h"
#include "game/data/application/JobSequenceProgress.h"
#include "game/helpers/scenes/SceneNameEnum.h"

namespace Engine {
class Scene;
}

namespace Tessel {
class AbstractContext;
}

namespace Halberd {

/// The entry object of the QA tool, as GameComponent is the game's.
class QAToolComponent final : public Component
{
    DECLARE_TYPE(QAToolComponent, Component);

    void OnCreate() override;
    void OnStart() override;

    bool _isFirst = false;
};

/// The entry object of the sandbox. Its scene comes to life when the start-up has finished.
class SandboxComponent final : public Component
{
    DECLARE_TYPE(SandboxComponent, Component);

public:
    static constexpr char ERROR_BUNDLE[] = "Sandbox don't work when ENABLE_ASSETS_BUNDLE is set";

    static void Describe(TypeBuilder<SandboxComponent>& type);

private:
    void OnCreate() override;
    void OnStart() override;

    void InitializationProgression(const JobSequenceProgress& report);
    Task<> WaitRepack();

    Handle<SceneObject> _sandboxOldContext;
    std::vector<Handle<Tessel::AbstractView>> _views;
    std::vector<Handle<SceneObject>> _others;
    bool _isFirst = false;
};

/// Lets scripts play a development build, and removes its object from any other.
class AutomationComponent final : public Component
{
    DECLARE_TYPE(AutomationComponent, Component);

public:
    static void Describe(TypeBuilder<AutomationComponent>& type);

private:
    void OnCreate() override;

    bool _isAutomationEnabled = false;
};

/// For a scene that needs Game only for its bundles.
class AssetBundlesSetupBehaviour final : public Component
{
    DECLARE_TYPE(AssetBundlesSetupBehaviour, Component);

    void OnStart() override;
};

/// Lets a developer start the game in a screen's own scene (`--scene HUBScreen_2D`): it sets the game up, as the
/// entry scene would, loads the screen's 3D half beside its 2D one and the hub context, whose game context the
/// screen's views wait for. With a context already there, as in the game, it does nothing. Put it first in its scene,
/// before the views, which use the game's models from their creation.
class ContextLoaderDebugComponent final : public Component
{
    DECLARE_TYPE(ContextLoaderDebugComponent, Component);

public:
    /// What the scene table names the scene, and the first application state that shows it, once looked up.
    std::optional<SceneNameEnum> CurrentScene() const { return _currentScene; }
    const TypeInfo* CurrentApplicationStateType() const { return _currentApplicationStateType; }

    /// The game context that the hub context made, once it is there.
    Handle<Tessel::AbstractContext> Context() const { return _context; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    Task<> LoadSceneContext(std::string sceneName);
    void SceneAdded(Scene& scene);
    Task<> WaitContextinitialization();

    std::optional<SceneNameEnum> _currentScene;
    const TypeInfo* _currentApplicationStateType = nullptr;
    Handle<Tessel::AbstractContext> _context;
};

/// The other half of ContextLoaderDebugComponent, in a screen's 3D scene: in the editor, with no game context yet, it
/// loads the screen's 2D scene beside it.
class Loader2DSceneDebugComponent final : public Component
{
    DECLARE_TYPE(Loader2DSceneDebugComponent, Component);

    void OnStart() override;
};

} // namespace Halberd
