/*
 * Turns a tutorial step's text into a drag between two scene objects and puts it into the shared
 * tutorial and buttons models. The base class runs the fixed sequence of parsing, looking up both
 * ends, storing and calling the hook, while the derived strategies supply the lookups and the
 * hooks of their screen. InitModels has to run before the first set-up, since the set-up writes
 * through the handles fetched there. The two points are worked out from the objects' positions at
 * each call, so they follow an object that moves.
 */
#include "game/tutorial/drag/DragTutorialStrategies.h"

#include "base/containers/Lists.h"
#include "base/text/Numbers.h"
#include "base/text/Strings.h"
#include "engine/render/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "framework/states/StateMachine.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/deployment/TacticalDeployModel.h"
#include "game/data/deployment/TeamDeploymentStateContext.h"
#include "game/data/grids/GridHelper.h"
#include "game/flow/pause/IBattlePause.h"
#include "game/presentation/buttons/AbstractButton.h"
#include "game/presentation/buttons/ButtonsModel.h"

namespace Halberd {

DragTutorialParameters DragTutorialParameters::Parse(std::string_view text)
{
    const std::vector<std::string> parts = Strings::Split(text, ',');
    if (parts.size() < 2) {
        throw FormatError("no ',' between the soldier and the cell");
    }
    const std::vector<std::string> cell = Strings::Split(parts[1], '_');
    if (cell.size() < 2) {
        throw FormatError("no '_' between the cell's line and row");
    }
    // Digits are gathered from the whole first part, wherever they stand, so "a1b2" gives soldier
    // 12.
    std::string digits;
    for (const char character : parts[0]) {
        if (character >= '0' && character <= '9') {
            digits += character;
        }
    }
    // Only a missing part throws here. A line or row that is no 16-bit number becomes 0, which
    // lies below the count from 1.
    const int line = Numbers::TryParse<int16_t>(cell[0]).value_or(0);
    const int row = Numbers::TryParse<int16_t>(cell[1]).value_or(0);
    return {.soldierId = Numbers::TryParse<uint32_t>(digits).value_or(0),
            .targetGridIndex = GridHelper::GetDeployPointIndex(line, row)};
}

void DragTutorialBaseStrategy::InitModels()
{
    _tutorialModel = GetModel<TutorialModel>();
    _buttonsModel = GetModel<ButtonsModel>();
}

void DragTutorialBaseStrategy::InitializeApplicationState(std::string_view parameters)
{
    const DragTutorialParameters drag = DragTutorialParameters::Parse(parameters);
    // Both lookups stand before the first assignment, because either may throw, and the stored
    // drag and the shared models must then still be as they were.
    SceneObject& from = GetFromButton(drag.soldierId);
    SceneObject& to = GetFinishTransform(drag.targetGridIndex);
    _currentConfig = {.from = &from,
                      .fromButton = from.GetComponent<AbstractButton>(),
                      .to = &to,
                      .soldierId = drag.soldierId,
                      .targetGridIndex = drag.targetGridIndex};
    _buttonsModel->targetButtonToWait = _currentConfig.fromButton;
    _tutorialModel->currentDragTutorialSoldierId = drag.soldierId;
    _tutorialModel->dragTargetGridIndex = drag.targetGridIndex;
    OnInitializeApplicationState(_currentConfig);
}

void DragTutorialBaseStrategy::FinalizeApplicationState()
{
    // Cell 0 is a real target, so "no target" needs a value outside the grid's indices. The stored
    // config is kept, and both points can still be asked for afterwards.
    _tutorialModel->dragTargetGridIndex = UNSET_INT;
    _tutorialModel->currentDragTutorialSoldierId = 0;
    OnFinalizeApplicationState();
}

Vector3 DragTutorialBaseStrategy::GetStartPoint() const
{
    return _currentConfig.from ? _currentConfig.from->transform.Position() : Vector3();
}

void DragTutorialBattleStrategy::InitModels()
{
    DragTutorialBaseStrategy::InitModels();
    _tacticalDeployModel = GetTesselModel<TacticalDeployModel>(this);
}

Vector3 DragTutorialBattleStrategy::GetFinishPoint() const
{
    // The deploy point stands in the arena, so its world position has to be projected before the
    // hand can use it. Without a main camera or a target the result is the zero vector.
    const Camera* camera = Camera::Main();
    if (!camera || !_currentConfig.to) {
        return {};
    }
    return camera->WorldToScreenPoint(_currentConfig.to->transform.Position());
}

void DragTutorialBattleStrategy::OnInitializeApplicationState(const DragTutorialConfig&)
{
    _pause.Take(*GetTesselService<IBattlePause>());
}

void DragTutorialBattleStrategy::OnFinalizeApplicationState()
{
    _pause.Release();
}

SceneObject& DragTutorialBattleStrategy::GetFromButton(uint32_t fromSoldierId) const
{
    const Handle<ITutorialElement>& element = _tutorialModel->soldierIdToManualAbilityTutorialView.At(fromSoldierId);
    // The soldier's controls are no button of their own unless the element names one.
    const AbstractButton* button = Cast<AbstractButton>(element->targetButton());
    return button ? button->Owner() : element->Owner();
}

SceneObject& DragTutorialBattleStrategy::GetFinishTransform(int toGridIndex) const
{
    return _tacticalDeployModel->blueGridIndexToDeployPointView.At(toGridIndex)->Owner();
}

Vector3 DragTutorialTeamDeployStrategy::GetFinishPoint() const
{
    // Unlike in battle, the slot's position is used as it is, with no projection through a camera.
    return _currentConfig.to ? _currentConfig.to->transform.Position() : Vector3();
}

SceneObject& DragTutorialTeamDeployStrategy::GetFromButton(uint32_t fromSoldierId) const
{
    const Ref<TeamDeploymentStateContext> context = PlayerGridContext();
    for (const Handle<ITacticalSlot>& slot : context->blueSlotViews) {
        // Null entries and unused tiles are passed over before the soldier's id is compared, and
        // the first match wins.
        if (slot && slot->IsTileUsed() && slot->SoldierID() == fromSoldierId) {
            return slot->Owner();
        }
    }
    throw KeyNotFoundError("no slot of the player's grid holds soldier " + std::to_string(fromSoldierId));
}

SceneObject& DragTutorialTeamDeployStrategy::GetFinishTransform(int toGridIndex) const
{
    return At(PlayerGridContext()->blueSlotViews, toGridIndex)->Owner();
}

Ref<TeamDeploymentStateContext> DragTutorialTeamDeployStrategy::PlayerGridContext() const
{
    // The strategy runs only while the team deployment is the current state, whose context holds the player's slots.
    return StateMachine().TryGetCurrentStateContext<TeamDeploymentStateContext>();
}

} // namespace Halberd
