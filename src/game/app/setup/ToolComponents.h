#pragma once

#include "base/tasks/Task.h"
#include "engine/scene/Component.h"
#include "framework/tessel/AbstractView.h"
#include "game/data/application/JobSequenceProgress.h"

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

} // namespace Halberd
