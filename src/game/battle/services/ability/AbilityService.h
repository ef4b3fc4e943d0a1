#pragma once

#include "base/tasks/Task.h"
#include "framework/game/Service.h"
#include "game/data/battle/BattleStateType.h"

namespace Quillon {
class ArchetypeModule;
}

namespace Halberd {

class AbilityConfig;
class AbilityModel;
class AbilityModule;
class BattleModel;
class BattlePauseService;
class BattleSoldiersModel;
class PlayerSessionModel;
class SoldierAgent;
class TutorialModel;
struct CancelAbilityCommand;
struct MoveToPositionCommand;
struct StartMoveProcessCommand;
struct StopMoveProcessCommand;
struct SwitchAutoModeCommand;
struct TriggerAbilityCommand;
struct UpdateAbilityCastButtonCommand;
struct UpdateTargetMovePositionCommand;

/// Carries out what the player does to his own soldiers in a battle: casting a soldier's active ability, dragging a
/// soldier to another spot, and switching automatic casting. It freezes the battle for a moment when one of the
/// player's soldiers starts channelling by hand, and keeps each soldier's cast button shown and enabled by the rules.
class AbilityService final : public Service
{
    DECLARE_TYPE(AbilityService, Service);

public:
    static constexpr char STAND[] = "Stand";
    static constexpr char CROUCH[] = "Crouch";
    static constexpr float AGENT_STAND_ANIMATION_SPEED = 3.0f;
    static constexpr float AGENT_MOVE_ANIMATION_SPEED = 1.5f;
    static constexpr float DEFAULT_ANIMATION_SPEED = 1.0f;

    /// Seconds of game time for which a channel freezes the battle, without and with the action camera. With it, the
    /// ability state returns first and the battle half a second later.
    static constexpr float ABILITY_CAST_PAUSE_DELAY = 1.5f;
    static constexpr float ACTIVE_CAM_PAUSE_DELAY = 2.0f;

    AbilityService();

    bool ShouldDisplayAbilityCastButton(const SoldierAgent& soldier) const;
    bool ShouldEnableAbilityCastButton(const SoldierAgent& soldier) const;
    void UpdateAbilityCastButton(const SoldierAgent& soldier) const;

private:
    void OnTesselReady();
    void OnReset() override;

    void OnTriggerAbilityCommand(const TriggerAbilityCommand& command);
    void OnStartMoveProcessCommand(const StartMoveProcessCommand& command);
    void OnSelectMovePositionCommand(const MoveToPositionCommand& command);
    void OnStopMoveProcessCommand(const StopMoveProcessCommand& command);
    void OnSwitchAutoModeCommand(const SwitchAutoModeCommand& command);
    void OnUpdateTargetMovePositionCommand(const UpdateTargetMovePositionCommand& command);
    void OnCancelAbilityCommand(const CancelAbilityCommand& command);
    void OnUpdateAbilityCastButtonCommand(const UpdateAbilityCastButtonCommand& command);

    void OnAgentAdded(SoldierAgent& soldier);
    void OnAgentRemoved(SoldierAgent& soldier);
    void OnBattleStateChanged(BattleStateType state);
    void OnAbilityChannelStarted(AbilityModule& module, const AbilityConfig& config);
    void OnForcedMoveTagRemoved(Quillon::ArchetypeModule& archetype);

    Task<> ResumeAfterActionCamera();
    Task<> ResumeAfterTimeStop();
    void ReleaseTimeStop();

    void SetOtherSoldiersAnimated(const SoldierAgent* soldier, bool isAnimated) const;
    void SetOtherSoldiersCollidable(const SoldierAgent* soldier, bool isCollidable) const;
    static void SendUiEvent(const char* eventName);

    /// The soldier of the current forced move was crouching when it started.
    bool wasCrouchedBeforeMove = false;

    /// The pending end of a time stop, which holds one pause source.
    Handle<Routine> battleResumeRoutine;

    Handle<AbilityModel> _abilityModel;
    Handle<BattleSoldiersModel> _soldiersModel;
    Handle<BattlePauseService> _pauseService;
    Handle<TutorialModel> _tutorialModel;
    Handle<BattleModel> _battleModel;
    Handle<PlayerSessionModel> _sessionModel;
};

} // namespace Halberd
