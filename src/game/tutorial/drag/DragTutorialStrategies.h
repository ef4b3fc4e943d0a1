#pragma once

#include "framework/core/GameAccessor.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/flow/pause/BattlePauseToken.h"

#include <string_view>

namespace Engine {
class SceneObject;
}

namespace Halberd {

class AbstractButton;
class ButtonsModel;
class TacticalDeployModel;
class TeamDeploymentStateContext;

/// One guided drag: where it starts, where it must end, and who is to be dragged.
struct DragTutorialConfig
{
    /// What the drag starts from. The guide's hand starts there.
    Handle<SceneObject> from;
    /// The only button that takes clicks while the guide shows; none when `from` is no button.
    Handle<AbstractButton> fromButton;
    Handle<SceneObject> to;
    uint32_t soldierId = 0;
    /// The cell of the 3 x 3 deployment grid, 0 to 8.
    int targetGridIndex = 0;
};

/// What a guided drag asks, read from a tutorial step's text: the soldier's digits, a comma, then the target cell's
/// line and row counted from 1 and parted by "_", such as "soldier4,2_3". Throws when a part is missing.
struct DragTutorialParameters
{
    uint32_t soldierId = 0;
    int targetGridIndex = 0;

    static DragTutorialParameters Parse(std::string_view text);
};

/// How the guided drag works on one screen: where the drag starts and ends, and what the screen does while it runs.
class DragTutorialBaseStrategy : public VantorBase, public IDragTutorialPath
{
    DECLARE_TYPE(DragTutorialBaseStrategy, VantorBase);

public:
    virtual void InitModels();

    /// Sets the drag up and restricts input to it. Throws, having changed nothing, when the screen has no such soldier
    /// or cell.
    void InitializeApplicationState(std::string_view parameters);

    /// Lifts the restriction.
    void FinalizeApplicationState();

    Vector3 GetStartPoint() const override;

    const DragTutorialConfig& CurrentConfig() const { return _currentConfig; }

protected:
    virtual void OnInitializeApplicationState(const DragTutorialConfig&) {}
    virtual void OnFinalizeApplicationState() {}

    /// The object the soldier is dragged from.
    virtual SceneObject& GetFromButton(uint32_t fromSoldierId) const = 0;
    virtual SceneObject& GetFinishTransform(int toGridIndex) const = 0;

    Handle<TutorialModel> _tutorialModel;
    Handle<ButtonsModel> _buttonsModel;
    DragTutorialConfig _currentConfig;
};

/// In battle, from the soldier's control button to the cell of the player's deployment grid in the arena. The battle
/// waits while the guide shows.
class DragTutorialBattleStrategy final : public DragTutorialBaseStrategy
{
    DECLARE_TYPE(DragTutorialBattleStrategy, DragTutorialBaseStrategy);

public:
    void InitModels() override;

    /// On the screen, as the main camera sees the cell.
    Vector3 GetFinishPoint() const override;

private:
    void OnInitializeApplicationState(const DragTutorialConfig& config) override;
    void OnFinalizeApplicationState() override;

    SceneObject& GetFromButton(uint32_t fromSoldierId) const override;
    SceneObject& GetFinishTransform(int toGridIndex) const override;

    Handle<TacticalDeployModel> _tacticalDeployModel;
    /// Held from the set-up to the end, however often either comes.
    BattlePauseToken _pause;
};

/// On the team deployment's grid, from the soldier's slot to another slot of the player's side.
class DragTutorialTeamDeployStrategy final : public DragTutorialBaseStrategy
{
    DECLARE_TYPE(DragTutorialTeamDeployStrategy, DragTutorialBaseStrategy);

public:
    Vector3 GetFinishPoint() const override;

private:
    SceneObject& GetFromButton(uint32_t fromSoldierId) const override;
    SceneObject& GetFinishTransform(int toGridIndex) const override;

    /// Empty when the current state is not the team deployment.
    Ref<TeamDeploymentStateContext> PlayerGridContext() const;
};

} // namespace Halberd
