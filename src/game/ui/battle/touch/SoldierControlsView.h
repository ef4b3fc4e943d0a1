#pragma once

#include "base/containers/OrderedMap.h"
#include "engine/ui/events/PointerEvent.h"
#include "game/data/battle/AbilityModel.h"
#include "game/data/stats/StatusKind.h"
#include "game/ui/battle/soldier-views/AbstractSoldierView.h"

namespace Engine {
class Canvas;
class Template;
} // namespace Engine

namespace Quillon {
class AgentSet;
class ArchetypeModule;
class SmartObject;
} // namespace Quillon

namespace Halberd {

class AbilityConfig;
class AbilityModule;
class BattleModel;
class BattleSoldiersModel;
class FeedbackModule;
class GridConfig;
class IBattleCoverPoint;
class OrdersModel;
class SoldierAgent;
class SoldierControlsBehaviour;
class SoldiersConfigModel;
class StatusModule;
class TacticalDeployModel;
class TutorialModel;

/// The player's hands on one of his soldiers: a tap casts its active ability, and a drag stops the battle, shows the
/// spots of his grid and sends the soldier to the one it is dropped on, swapping places with whoever stood there. It
/// also keeps the soldier's cast button shown and enabled by the rules. Every move that starts ends once, however the
/// drag ends.
class SoldierControlsView final : public AbstractSoldierView
{
    DECLARE_TYPE(SoldierControlsView, AbstractSoldierView);

public:
    /// Seconds after the move command at which the soldier takes its spot, and after which the spots go.
    static constexpr float DELAY_COVER = 0.1f;
    static constexpr float DELAY_DESTROY = 0.2f;

    static void Describe(TypeBuilder<SoldierControlsView>& type);

    void SetAgent(Quillon::Environment& environment, Quillon::Agent& agent) override;

    const Handle<SoldierControlsBehaviour>& soldierControlsBehaviour() const { return _soldierControlsBehaviour; }
    bool IsMoving() const { return _movingSoldier != nullptr; }
    int CandidateCount() const { return _candidates.Size(); }
    bool isDestroyingSpotCandidate = false;
    bool isAbilityPauseMode = false;

private:
    void OnUpdate() override;
    void OnCustomDestroy() override;

    void BindCommonHandlers();
    void BindPlayerHandlers(Quillon::Agent& agent);
    void UnbindAll();

    void ManualAbilityCandidatesChangedHandler(Quillon::AgentSet* candidates);
    void ManualAbilityCompletedHandler(bool completed);
    void OnMainAgentChanged(std::string_view team, uint32_t agentId);
    void SoldierSwappedHandler(Quillon::Agent& agent, Quillon::SmartObject& spot);
    void OnAutoModeChanged(bool isAuto, bool isForced);
    void OnAbilityTriggered(const AbilityConfig& config);
    void OnAbilityStateChanged(BattleActionState state);
    void OnSoldierAgentRemoved(SoldierAgent& soldier);
    void AbilityCooldownEndedHandler(AbilityModule& module, const AbilityConfig& config);
    void StatusAddedHandler(StatusModule& module, StatusKind kind, float duration);
    void StatusEndedHandler(StatusModule& module, StatusKind kind);
    void ManaUpdatedHandler(bool isGain, std::string_view team);

    void OnSoldierClicked(SoldierAgent& soldier);
    void OnSoldierDragStart(SoldierAgent& soldier, Vector3 position);
    void OnDragReleased(SoldierAgent& soldier, const Engine::PointerEvent& pointer);
    void StartMoveFlow();
    void AddCandidate(int slotIndex, const Ref<Quillon::SmartObject>& spot, const GridConfig* grid);
    bool IsSpotUsed(const Quillon::SmartObject& spot) const;
    void OnDestinationSelected(SoldierAgent& soldier, IBattleCoverPoint& point);
    Ref<Quillon::SmartObject> CeaseSpot();
    void MoveSoldier(const Ref<Quillon::SmartObject>& spot);
    void ResetMoveFlow();
    void EndMoveProcess();
    void DestroyCandidates();
    Task<> DestroyCandidatesLater();
    Task<> TakeCoverLater();
    void UpdateAbilityCastButton();
    void SetCastButtonIcon(const AbilityConfig& config);
    bool IsBlue() const;

    Ref<Engine::Template> _manualAbilityTemplate;
    Ref<Engine::Template> _freeSpotTemplate;
    Ref<Engine::Template> _usedSpotTemplate;
    Handle<Engine::Canvas> soldiersCanvas;

    Handle<SoldierControlsBehaviour> _soldierControlsBehaviour;
    Ref<SoldierAgent> soldierAgent;
    Handle<AbilityModule> abilityModule;
    Handle<StatusModule> statusModule;
    Handle<FeedbackModule> feedbackModule;
    Handle<Quillon::ArchetypeModule> archetypeModule;

    Handle<OrdersModel> ordersModel;
    Handle<AbilityModel> abilityModel;
    Handle<BattleModel> battleModel;
    Handle<BattleSoldiersModel> battleSoldiersModel;
    Handle<SoldiersConfigModel> soldiersConfigModel;
    Handle<TutorialModel> tutorialModel;
    Handle<TacticalDeployModel> tacticalDeployModel;

    Ref<Quillon::SmartObject> currentCover;
    /// The soldier whose move process runs, until it is stopped.
    Ref<SoldierAgent> _movingSoldier;
    OrderedMap<Handle<SceneObject>, IBattleCoverPoint*> _candidates;
};

} // namespace Halberd
