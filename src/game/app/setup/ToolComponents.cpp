#include "game/app/setup/ToolComponents.h"

#include "base/tasks/Waits.h"
#include "engine/automation/AutomationAgent.h"
#include "engine/device/Application.h"
#include "engine/logging/LiveLogger.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/Game.h"
#include "game/app/ApplicationParts.h"
#include "game/app/setup/QAToolSetup.h"
#include "game/app/setup/SandBoxSetup.h"
#include "game/bundles/Bundles.h"
#include "game/data/application/GameInitModel.h"

namespace Halberd {

namespace {

/// It lists nothing.
class AssetBundlesSetup final : public BaseGameSetup
{
};

template <class Setup>
struct Entry
{
    bool isTaken = false;
};

/// Only the first entry object of a mode sets the game up. A later one goes away.
template <class Setup>
bool TrySetUpGame(Component& entry)
{
    if (std::exchange(Global<Entry<Setup>>().isTaken, true)) {
        LiveLogger::LogWarning("Game singleton already exists!");
        entry.Owner().Destroy();
        return false;
    }
    Game::Instance().Setup(Setup());
    return true;
}

} // namespace

void QAToolComponent::OnCreate()
{
    ApplicationParts::Install();
    _isFirst = TrySetUpGame<QAToolSetup>(*this);
}

void QAToolComponent::OnStart()
{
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
        Owner().Destroy();
    }
}

void AssetBundlesSetupBehaviour::OnStart()
{
    ApplicationParts::Install();
    Game::Instance().Setup(AssetBundlesSetup());
    Destroy();
}

} // namespace Halberd
