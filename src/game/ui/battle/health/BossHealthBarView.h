#pragma once

#include "framework/tessel/AbstractView.h"
#include "game/ui/battle/health/HealthBarFeed.h"

namespace Quillon {
class Agent;
class Environment;
} // namespace Quillon

namespace Halberd {

class HealthBarBehaviour;
class HealthModule;
class ShieldModule;

/// The boss panel of the battle screen: the boss's health, with the same bar as a soldier's. It shows once the boss is
/// assembled and hides when the boss dies.
class BossHealthBarView final : public Tessel::AbstractView
{
    DECLARE_TYPE(BossHealthBarView, Tessel::AbstractView);

public:
    static void Describe(TypeBuilder<BossHealthBarView>& type);

    void RefreshHealthBar();

    Handle<HealthBarBehaviour> healthBarBehaviour;
    Handle<SceneObject> container;
    Handle<Quillon::Environment> environment;

private:
    void Initialize() override;
    void OnDestroy() override;

    void OnEnvironmentAdded(int layerId);
    void BindEnvironment(Quillon::Environment& world);
    void OnAgentAdded(Quillon::Agent& agent);
    void OnAgentInitialized(Quillon::Agent& agent);
    void OnKilled(HealthModule& module);
    void OnEnvironmentPaused(Quillon::Environment& world);
    void OnEnvironmentResumed(Quillon::Environment& world);
    void UnbindModules();

    Handle<HealthModule> _healthModule;
    Handle<ShieldModule> _shieldModule;
    Ref<HealthBarFeed> _feed = New<HealthBarFeed>();
    bool _isEnvironmentAwaited = false;
    /// The soldiers whose assembly is still awaited.
    std::vector<Handle<Quillon::Agent>> _awaitedAgents;
};

} // namespace Halberd
