#pragma once

#include "base/math/Color.h"
#include "game/ui/battle/health/HealthBarFeed.h"
#include "game/ui/battle/soldier-views/AbstractSoldierView.h"

namespace Engine {
class Template;
}

namespace Quillon {
class AbstractModule;
}

namespace Halberd {

class BattleModel;
class HealthBarBehaviour;
class HealthModule;
class ShieldModule;
enum class BattleStateType;

/// The health bar over a soldier, fed by its health and shield modules. The boss has none: the boss panel shows its
/// health.
class SoldierHealthBarView final : public AbstractSoldierView
{
    DECLARE_TYPE(SoldierHealthBarView, AbstractSoldierView);

public:
    /// Under which the tutorial knows a soldier's bar, with "_" and the soldier's id.
    static constexpr char TUTORIAL_PREFIX[] = "soldier_healthbar";

    static void Describe(TypeBuilder<SoldierHealthBarView>& type);

    void SetAgent(Quillon::Environment& environment, Quillon::Agent& agent) override;
    void RefreshHealthBar();

    Handle<BattleModel> battleModel;

private:
    void OnCustomDestroy() override;

    void OnBattleStateChange(BattleStateType state);
    void OnKilled(HealthModule& module);
    void OnEnvironmentPaused(Quillon::Environment& environment);
    void OnEnvironmentResumed(Quillon::Environment& environment);
    void OnModuleAdded(Quillon::Agent& agent, Quillon::AbstractModule& module);
    void RegisterTutorialElement(uint32_t soldierId);

    void TintOpponentBar(const Quillon::Agent& agent);

    std::string _boundariesConfigPath;
    Ref<Engine::Template> _soldierHealthBarTemplate;
    /// The health layer of the other teams' soldiers; the template's colour is the player's.
    std::optional<Color> _opponentHealthColor;
    Handle<HealthModule> _healthModule;
    Handle<ShieldModule> _shieldModule;
    Handle<HealthBarBehaviour> _healthBarBehaviour;
    Ref<HealthBarFeed> _feed = New<HealthBarFeed>();
};

} // namespace Halberd
