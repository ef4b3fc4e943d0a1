#pragma once

#include "game/data/kinds/GameMode.h"
#include "game/tutorial/triggers/TutorialRuntimeTriggerBase.h"

#include <optional>

namespace Halberd {

class PlayerProgressionModel;
class PlayerSessionModel;
class SoldierProgression;
class TacticalDeployModel;
class TeamDeploymentModel;

/// Holds while the player's stock of the item of `item` compares with `value` as the condition says.
class PlayerEcoStateLogic final : public TutorialRuntimeTriggerBase
{
    DECLARE_TYPE(PlayerEcoStateLogic, TutorialRuntimeTriggerBase);

private:
    void Init() override;
    void StartListening() override;
    void StopListening() override;

    void OnItemQuantityChanged(uint32_t itemId, int change);

    uint32_t _itemId = 0;
    int _amount = 0;
    Handle<PlayerProgressionModel> _playerProgressionModel;
};

/// What the soldier triggers share: a soldier of the player's, checked at start and whenever a soldier is trained.
class SoldierTriggerLogicBase : public TutorialRuntimeTriggerBase
{
    DECLARE_TYPE(SoldierTriggerLogicBase, TutorialRuntimeTriggerBase);

protected:
    void Init() override;
    void StartListening() override;
    void StopListening() override;

    /// Whether the soldier's progression meets `value`.
    virtual bool Holds(const SoldierProgression& soldier) const = 0;
    virtual uint32_t SoldierId() const;

    int _value = 0;

private:
    void OnSoldierTrained(uint32_t soldierId);

    Handle<PlayerProgressionModel> _playerProgressionModel;
};

/// Holds while the soldier's level is exactly `value`.
class SoldierLevelLogic final : public SoldierTriggerLogicBase
{
    DECLARE_TYPE(SoldierLevelLogic, SoldierTriggerLogicBase);

private:
    bool Holds(const SoldierProgression& soldier) const override;
    uint32_t SoldierId() const override { return Config().itemCrc; }
};

/// Holds while the soldier's rank is at least `value`.
class SoldierRankLogic final : public SoldierTriggerLogicBase
{
    DECLARE_TYPE(SoldierRankLogic, SoldierTriggerLogicBase);

private:
    bool Holds(const SoldierProgression& soldier) const override;
};

/// Holds while the soldier's gear level is at least `value`.
class SoldierGearGradeLogic final : public SoldierTriggerLogicBase
{
    DECLARE_TYPE(SoldierGearGradeLogic, SoldierTriggerLogicBase);

private:
    bool Holds(const SoldierProgression& soldier) const override;
};

/// Holds while the selected soldier is the one of the reference `item`.
class SoldierSelectedLogic final : public TutorialRuntimeTriggerBase
{
    DECLARE_TYPE(SoldierSelectedLogic, TutorialRuntimeTriggerBase);

private:
    void StartListening() override;
    void StopListening() override;

    void OnSelectedSoldierChanged();

    Handle<PlayerSessionModel> _playerSessionModel;
};

/// Holds once the soldier of `itemCrc` has been dropped on the deployment slot of `value`.
class DragDropLogic final : public TutorialRuntimeTriggerBase
{
    DECLARE_TYPE(DragDropLogic, TutorialRuntimeTriggerBase);

private:
    void Init() override;
    void StartListening() override;
    void StopListening() override;

    void OnSoldierDropped(uint32_t soldierId, int position);

    int _position = 0;
    Handle<TacticalDeployModel> _tacticalDeployModel;
};

/// Holds while the mission that the trigger names is the one chosen, in the game mode that the mission belongs to.
class SelectedMissionTriggerBase : public TutorialRuntimeTriggerBase
{
    DECLARE_TYPE(SelectedMissionTriggerBase, TutorialRuntimeTriggerBase);

protected:
    /// Takes the models; `missionId` is the mission waited for, 0 for none.
    void InitSelection(uint32_t missionId);

    Handle<PlayerSessionModel> _playerSessionModel;

private:
    void StartListening() override;
    void StopListening() override;

    virtual GameMode Mode() const = 0;
    virtual Signal<uint32_t>& ChosenMissionChanged() const = 0;
    /// The id of the mission chosen in that mode, if any.
    virtual std::optional<uint32_t> ChosenMissionId() const = 0;

    void OnMissionChanged(uint32_t missionId);
    void OnModeChanged(GameMode from, GameMode to);
    void EvaluateMission();

    uint32_t _missionId = 0;
    Handle<TeamDeploymentModel> _teamDeploymentModel;
};

/// Holds while the campaign mission of the reference `item` is the one chosen, in the campaign's mode.
class MissionSelectedLogic final : public SelectedMissionTriggerBase
{
    DECLARE_TYPE(MissionSelectedLogic, SelectedMissionTriggerBase);

private:
    void Init() override;
    GameMode Mode() const override { return GameMode::CAMPAIGN; }
    Signal<uint32_t>& ChosenMissionChanged() const override;
    std::optional<uint32_t> ChosenMissionId() const override;
};

/// Holds while the event mission of the id `item` is the one chosen, in the events' mode.
class EventMissionSelectedLogic final : public SelectedMissionTriggerBase
{
    DECLARE_TYPE(EventMissionSelectedLogic, SelectedMissionTriggerBase);

private:
    void Init() override;
    GameMode Mode() const override { return GameMode::EVENT; }
    Signal<uint32_t>& ChosenMissionChanged() const override;
    std::optional<uint32_t> ChosenMissionId() const override;
};

/// Holds while the mission of the reference `item` is unlocked, or locked when `value` is "false".
class MissionUnlockedLogic final : public TutorialRuntimeTriggerBase
{
    DECLARE_TYPE(MissionUnlockedLogic, TutorialRuntimeTriggerBase);

public:
    static void Describe(TypeBuilder<MissionUnlockedLogic>& type);

private:
    void Init() override;
    void StartListening() override;
    void StopListening() override;

    void OnObjectivesChanged(uint32_t missionId, int objectives);
    void EvaluateMission();

    uint32_t _missionId = 0;
    Handle<PlayerProgressionModel> _playerProgressionModel;
};

/// Holds while the mission of the reference `item` has earned exactly `value` medals.
class MissionMedalsEarnedLogic final : public TutorialRuntimeTriggerBase
{
    DECLARE_TYPE(MissionMedalsEarnedLogic, TutorialRuntimeTriggerBase);

public:
    static void Describe(TypeBuilder<MissionMedalsEarnedLogic>& type);

private:
    void Init() override;
    void StartListening() override;
    void StopListening() override;

    void OnObjectivesChanged(uint32_t missionId, int objectives);
    void EvaluateMission();

    uint32_t _missionId = 0;
    int _medals = 0;
    Handle<PlayerProgressionModel> _playerProgressionModel;
};

} // namespace Halberd
