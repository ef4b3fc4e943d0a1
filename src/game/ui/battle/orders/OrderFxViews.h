#pragma once

#include "ai/runtime/agents/AgentId.h"
#include "base/math/Curve.h"
#include "game/ui/battle/effects/FxViews.h"

namespace Engine {
class Animator;
class Image;
class Template;
} // namespace Engine

namespace Quillon {
class BlackboardModule;
class Timer;
} // namespace Quillon

namespace Halberd {

class AbilityConfig;
class AbilityModule;
class AbstractInGameFxBehaviour;
class ConstantsConfigModel;
class HealthModule;
class OrderFxModule;
class PositionList;

// The views that show what the team orders and the deaths do to the soldiers. Several grow an effect a level at a
// time as the order pays off: a curve of the scene maps the order's result to a level.

/// Raises a level by one when the value has reached the next of the levels 1 to 3.
int RaiseThreeStepLevel(int level, float value);
/// Raises a level by one when the value has reached the next of the levels 1 to keys - 1.
int RaiseSteppedLevel(int level, float value, int keyCount);

/// While fire support lasts: the strips from the ordering soldier to the soldiers who fire with it, which widen with
/// the damage that they deal together to the enemies.
class FireSupportOrderView final : public HB_AbstractFxView
{
    DECLARE_TYPE(FireSupportOrderView, HB_AbstractFxView);

public:
    static constexpr FxType ORDER_FIRE_SUPPORT_DURATION = FxType::ORDER_FIRE_SUPPORT_DURATION_01;

    static void Describe(TypeBuilder<FireSupportOrderView>& type);

    bool IsFireSupportAgent(Quillon::AgentId agentId) const;

    /// The damage that fire support has dealt so far to each enemy, a line per soldier.
    std::string ScalingResultText() const;

private:
    struct ScalingData
    {
        /// Health points.
        float totalDamage = 0;
    };

    void OnSoldierInitialized(Quillon::Agent& agent) override;
    void OnSoldierRemoved(Quillon::Agent& agent) override;
    void OnBattleReady() override {}
    void OnBattleWaveEnded() override;
    void OnBattleCleaned() override {}
    void OnDestroy() override;

    void OnFireSupportActivated(OrderFxModule& module, bool active);
    void OnAssistingAgentBlackboardChanged(Quillon::BlackboardModule& blackboard, const std::string& label);
    void StartFireSupportDuration();
    void OnTargetHealthChanged(HealthModule& health);
    void ClearAllAgents();
    void ConditionalLogScalingResult() const;

    Curve _scalingCurve;
    Handle<Quillon::Agent> _mainAgent;
    std::vector<Handle<Quillon::Agent>> _assistingAgents;
    Ref<PositionList> _assistingPositions;
    int _assistingAgentCount = 0;
    OrderedMap<Quillon::AgentId, ScalingData> _agentIdToScalingData;
    bool _isActive = false;
};

/// The mark on a focused soldier, which grows with the share of its health that it has lost since.
class FocusOrderView final : public HB_AbstractFxView
{
    DECLARE_TYPE(FocusOrderView, HB_AbstractFxView);

public:
    static void Describe(TypeBuilder<FocusOrderView>& type);

private:
    struct ScalingData
    {
        float baseHp = 0;
        float totalDamage = 0;
    };

    void OnSoldierInitialized(Quillon::Agent& agent) override;
    void OnSoldierRemoved(Quillon::Agent& agent) override;
    void OnBattleReady() override {}
    void OnBattleWaveEnded() override;
    void OnBattleCleaned() override {}
    void OnDestroy() override;

    void OnFocusedActivated(OrderFxModule& module, bool active);
    void OnHealthChanged(HealthModule& health);
    void OnKilled(HealthModule& health);
    void LogPreviousAgent(Quillon::AgentId agentId) const;
    void ConditionalLogFocusDamage(const Quillon::Agent& agent, float totalDamage, float ratio, int level) const;

    Curve _scalingCurve;
    OrderedMap<Quillon::AgentId, ScalingData> _agentIdToScalingData;
};

/// The cover of a holding soldier, which grows with the damage that it soaks up against the squad's average health.
class HoldOrderView final : public HB_AbstractFxView
{
    DECLARE_TYPE(HoldOrderView, HB_AbstractFxView);

public:
    static void Describe(TypeBuilder<HoldOrderView>& type);

private:
    struct ScalingData
    {
        float totalDamage = 0;
    };

    void OnSoldierInitialized(Quillon::Agent& agent) override;
    void OnSoldierRemoved(Quillon::Agent& agent) override;
    void OnBattleReady() override;
    void OnBattleWaveEnded() override;
    void OnBattleCleaned() override {}
    void OnDestroy() override;

    void OnHoldActivated(OrderFxModule& module, bool active);
    void OnHealthChanged(HealthModule& health);

    Curve _scalingCurve;
    OrderedMap<Quillon::AgentId, ScalingData> _agentIdToScalingData;
    float _blueTeamAverageHealth = -1;
    int _tresholdCount = 0;
};

/// Makes the EMP's explosion as dense as the number of soldiers that it strikes.
class EmpOrderView final : public HB_AbstractFxView
{
    DECLARE_TYPE(EmpOrderView, HB_AbstractFxView);

public:
    static void Describe(TypeBuilder<EmpOrderView>& type);

private:
    void OnSoldierInitialized(Quillon::Agent& agent) override;
    void OnSoldierRemoved(Quillon::Agent& agent) override;
    void OnBattleReady() override {}
    void OnBattleWaveEnded() override {}
    void OnBattleCleaned() override {}
    void OnDestroy() override;

    void OnEmpActivated(OrderFxModule& module, AbstractInGameFxBehaviour* effect);

    Curve _scalingCurve;
};

/// A gauge and a channel bar on the canvas of the soldier whose ability the order makes ready again, for the time
/// of the channel.
class AgainOrderView final : public HB_AbstractFxView
{
    DECLARE_TYPE(AgainOrderView, HB_AbstractFxView);

public:
    static constexpr char TIMER_NAME[] = "AgainOrder";

    static void Describe(TypeBuilder<AgainOrderView>& type);

private:
    void Initialize() override;
    void OnSoldierInitialized(Quillon::Agent& agent) override;
    void OnSoldierRemoved(Quillon::Agent& agent) override;
    void OnBattleReady() override {}
    void OnBattleWaveEnded() override { ClearOrderUI(); }
    void OnBattleCleaned() override {}
    void OnDestroy() override;

    void OnAgainActivated(OrderFxModule& module, bool active);
    void OnAbilityChannelStarted(AbilityModule& abilityModule, const AbilityConfig& ability);
    void OnDying(HealthModule& health);
    void OnTimerStopped(Quillon::Timer& timer);
    void ShowBars();
    void ClearOrderUI();

    Ref<Engine::Template> _gaugeTemplate;
    Ref<Engine::Template> _channelTemplate;
    Handle<SceneObject> _gaugeSceneObject;
    Handle<SceneObject> _channelSceneObject;
    Handle<Engine::Image> _gaugeImage;
    Handle<Engine::Animator> _gaugeAnimator;
    Handle<Engine::Image> _channelImage;
    Handle<Engine::Animator> _channelAnimator;
    Handle<ConstantsConfigModel> _constantModel;
    Ref<Quillon::Timer> _timer;
    Handle<Quillon::Agent> _mainAgent;
};

/// The death effect on each soldier that dies, once.
class SoldierDeathView final : public HB_AbstractFxView
{
    DECLARE_TYPE(SoldierDeathView, HB_AbstractFxView);

public:
    static constexpr FxType DEATH_FX = FxType::DEATH_01;

    static void Describe(TypeBuilder<SoldierDeathView>& type) {}

private:
    void OnSoldierInitialized(Quillon::Agent& agent) override;
    void OnSoldierRemoved(Quillon::Agent& agent) override {}
    void OnBattleReady() override {}
    void OnBattleWaveEnded() override {}
    void OnBattleCleaned() override;
    void OnDestroy() override;

    void OnSoldierKilled(HealthModule& health);
};

} // namespace Halberd
