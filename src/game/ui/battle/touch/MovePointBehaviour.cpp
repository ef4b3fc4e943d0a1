/*
 * Runs the marker on which a dragged soldier can be dropped. The controls view fills it right
 * after creation through SetAgents and SetBonusData, and OnStart reads what they stored once to
 * build the bonus label, so both have to come before it. Pointer entry and exit go through
 * ToggleHover, which switches animation, highlight, label motion and threat lines together, and
 * each then sends an event that SoldierControlsBehaviour listens for. Label and lines are created
 * under the soldiers' canvas, not under the marker, so they do not go with it and OnDisable has to
 * remove them.
 */
#include "game/ui/battle/touch/MovePointBehaviour.h"

#include "ai/nodes/trees/BattleGridHelper.h"
#include "ai/runtime/agents/Actor.h"
#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/world/Environment.h"
#include "engine/animation/animator/Animator.h"
#include "engine/logging/LiveLogger.h"
#include "engine/render/scene/Camera.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/Canvas.h"
#include "framework/core/GameAccessor.h"
#include "framework/core/GameParts.h"
#include "game/battle/services/ability/AbilityCommands.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/data/battle/SoldierAgent.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/presentation/communicator/CommunicatorCommands.h"
#include "game/ui/battle/CoverInfoWidget.h"
#include "game/ui/deployment/grid/ThreatLineWidget.h"

namespace Halberd {

void MovePointBehaviour::Describe(TypeBuilder<MovePointBehaviour>& type)
{
    // None of these is marked Required, so the methods test each reference before they use it, and
    // a marker without a highlight or an animator still works.
    type.Field("animator", &Self::_animator);
    type.Field("highlight", &Self::_highlight);
    type.Field("targetingSprite", &Self::targetingSprite);
    type.Field("bonusLabelTemplate", &Self::_bonusLabelTemplate);
    type.Field("threatLineTemplate", &Self::_threatLineTemplate);
}

void MovePointBehaviour::SetAgents(Quillon::Environment& world, Quillon::Agent& selectedAgent,
                                   Engine::Canvas* soldiersCanvas)
{
    battleSoldiersModel = GameAccessor::GetModel<BattleSoldiersModel>();
    if (battleSoldiersModel) {
        // Unbound first, so that a second call on the same model leaves one binding and not two.
        battleSoldiersModel->agentRemoved.Unbind({this, &Self::OnAgentRemoved});
        battleSoldiersModel->agentRemoved.Bind({this, &Self::OnAgentRemoved});
        soldierAgent = battleSoldiersModel->GetSoldierAgent(selectedAgent.id);
    }
    environment = &world;
    // While no canvas has been given, soldiersCanvasTransform is empty, and neither
    // CreateBonusLabel nor DrawThreatLine creates anything.
    if (soldiersCanvas) {
        soldiersCanvasTransform = &soldiersCanvas->Owner();
        soldiersCanvasScale = soldiersCanvas->ScaleFactor();
    }
}

void MovePointBehaviour::SetBonusData(const BonusConfig& bonus, std::string text)
{
    // Held as an optional, so that OnStart can tell a spot without a bonus from one whose bonus is
    // worth 0.
    bonusData = bonus;
    bonusText = std::move(text);
}

void MovePointBehaviour::ToggleSelected(bool isSelected)
{
    // Unlike SetSelected, this respects the lock: a locked marker keeps the selection it had.
    if (!_isLocked) {
        _isSelected = isSelected;
    }
}

void MovePointBehaviour::OnStart()
{
    CreateBonusLabel();
    if (!_bonusWidget) {
        return;
    }
    // The text is empty when AddCandidate finds no description for the stat. The label exists by
    // now, so it is hidden rather than shown half filled.
    if (bonusText.empty() || !bonusData) {
        _bonusWidget->Owner().SetActive(false);
        return;
    }
    // 0.15 shows as "15%".
    const std::string value =
        StringFormatHelper::ToCultureNumber(bonusData->value * 100) + StringFormatHelper::POURCENTAGE;
    _bonusWidget->SetBonusTexts(value, bonusText);
    SetBonusIcon(bonusData->icon);
}

void MovePointBehaviour::CreateBonusLabel()
{
    // OnStart and SetBonusIcon both come through here, so a label that exists is kept.
    if (_bonusWidget || !_bonusLabelTemplate || !soldiersCanvasTransform) {
        return;
    }
    // Placed once: the label does not follow the camera.
    const Engine::Camera* camera = Engine::Camera::Main();
    const Vector3 point = camera ? camera->WorldToScreenPoint(Owner().transform.Position()) : Vector3(0);
    SceneObject& label = Instantiate(*_bonusLabelTemplate, point, Quaternion(), soldiersCanvasTransform.Get());
    _bonusWidget = &label.RequireComponent<CoverInfoWidget>();
}

void MovePointBehaviour::SetBonusIcon(const std::string& iconPath)
{
    // The icon may be asked for before OnStart has run, so the label is created on demand. An
    // empty path leaves the icon as it is.
    CreateBonusLabel();
    if (!_bonusWidget || iconPath.empty()) {
        return;
    }
    _bonusWidget->SetBonusIcon(
        GameAccessor::Assets().Load<Engine::Sprite>(iconPath, AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH));
}

void MovePointBehaviour::ToggleHover(bool isHover)
{
    if (_isLocked) {
        return;
    }
    if (_animator) {
        _animator->SetBool(IS_SELECTED, isHover);
    }
    if (_highlight) {
        _highlight->SetActive(isHover);
    }
    if (_bonusWidget) {
        _bonusWidget->PlayHoverMotion(isHover);
    }
    if (isHover) {
        DrawThreatLines();
    } else {
        RemoveThreatLines();
    }
}

/// A line goes to each living enemy whose first target, among the squad but the dragged soldier, would be this spot.
void MovePointBehaviour::DrawThreatLines()
{
    // Both come from SetAgents; without them there is no squad to compare the spot with.
    if (!battleSoldiersModel || !soldierAgent) {
        return;
    }
    Quillon::AgentList squad;
    for (const Ref<SoldierAgent>& soldier : battleSoldiersModel->BlueTeam()) {
        if (soldier->quilAgent) {
            squad.push_back(soldier->quilAgent);
        }
    }
    for (const Ref<SoldierAgent>& enemy : BattleSoldiersModel::Soldiers(battleSoldiersModel->RedTeam())) {
        // The id test keeps a second hover without an exit in between from stacking another line
        // on the same enemy.
        if (!enemy->IsAlive() || !enemy->quilAgent->HasBody() || agentToLineRenderer.Contains(enemy->Id())) {
            continue;
        }
        const std::vector<Handle<SceneObject>> targets = Quillon::BattleGridHelper::GetTargetAgentsObjectForPosition(
            squad, enemy->quilAgent->actor->position, soldierAgent->quilAgent.Get(), &Owner());
        // Only the first target counts: an enemy that would pick this marker second gets no line.
        if (!targets.empty() && targets.front() == &Owner()) {
            DrawThreatLine(*enemy);
        }
    }
}

void MovePointBehaviour::DrawThreatLine(SoldierAgent& enemy)
{
    if (!_threatLineTemplate) {
        LiveLogger::LogError(MISSING_THREAT_LINE);
        return;
    }
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera || !soldiersCanvasTransform) {
        return;
    }
    // The line is a child of the canvas, so both ends are turned from world into screen points. An
    // enemy standing at (3, 0, 5) is aimed at in (3, 1, 5). The points are worked out once, when
    // the hover begins.
    const Vector3 spot = camera->WorldToScreenPoint(Owner().transform.Position());
    const Vector3 attacker = camera->WorldToScreenPoint(enemy.quilAgent->actor->position + Math::UP * ENEMY_AIM_HEIGHT);
    SceneObject& line = Instantiate(*_threatLineTemplate, soldiersCanvasTransform.Get());
    ThreatLineWidget& widget = line.RequireComponent<ThreatLineWidget>();
    widget.SetCanvasScale(soldiersCanvasScale);
    widget.SetPointA(spot, false);
    widget.SetPointB(attacker, true);
    widget.SetIconVisibility(false);
    // Filed by the enemy's id, under which OnAgentRemoved finds the line again.
    agentToLineRenderer.Set(enemy.Id(), {.enemy = &enemy, .line = &line});
}

void MovePointBehaviour::RemoveThreatLines()
{
    for (const ThreatLine& threat : agentToLineRenderer.Values()) {
        if (threat.line) {
            threat.line->Destroy();
        }
    }
    agentToLineRenderer.Clear();
    if (targetingSprite) {
        targetingSprite->SetActive(false);
    }
}

std::vector<Handle<SoldierAgent>> MovePointBehaviour::ThreatenedBy() const
{
    // Lines exist only while the spot is hovered, so the list is empty at other times.
    std::vector<Handle<SoldierAgent>> enemies;
    for (const ThreatLine& threat : agentToLineRenderer.Values()) {
        enemies.push_back(threat.enemy);
    }
    return enemies;
}

void MovePointBehaviour::OnPointerEnter(const Engine::PointerEvent&)
{
    if (_isLocked) {
        return;
    }
    ToggleHover(true);
    // SoldierControlsBehaviour starts out with the same event text, and its Receive answers by
    // enlarging the ghost. A locked marker sends nothing, so the ghost does not react to it.
    GameAccessor::Dispatch(SendSingleEventCommand{.eventName = POINTER_ENTER_EVENT, .isDelayed = true});
}

void MovePointBehaviour::OnPointerExit(const Engine::PointerEvent&)
{
    if (_isLocked) {
        return;
    }
    ToggleHover(false);
    GameAccessor::Dispatch(SendSingleEventCommand{.eventName = POINTER_EXIT_EVENT, .isDelayed = true});
}

void MovePointBehaviour::OnPointerUp(const Engine::PointerEvent&)
{
    if (_isLocked) {
        return;
    }
    // A first tap sends the origin, a second the spot.
    const Vector3 target = _isSelected ? Owner().transform.Position() : Vector3(0);
    GameAccessor::Execute(UpdateTargetMovePositionCommand{.targetPosition = target});
    _isSelected = true;
}

void MovePointBehaviour::OnAgentRemoved(SoldierAgent& soldier)
{
    // A removed soldier without a line, such as one of the player's own, ends here.
    const ThreatLine* threat = agentToLineRenderer.Find(soldier.Id());
    if (!threat) {
        return;
    }
    if (threat->line) {
        threat->line->Destroy();
    }
    // Removed only after the line is destroyed, since threat points into the map.
    agentToLineRenderer.Remove(soldier.Id());
    if (agentToLineRenderer.IsEmpty() && targetingSprite) {
        targetingSprite->SetActive(false);
    }
}

void MovePointBehaviour::OnDisable()
{
    RemoveThreatLines();
    if (_bonusWidget) {
        _bonusWidget->Owner().Destroy();
        // Cleared, so that CreateBonusLabel can build a new label if it is called again.
        _bonusWidget = nullptr;
    }
}

void MovePointBehaviour::OnDestroy()
{
    // The model can live longer than the marker, and its signal would otherwise call into a
    // destroyed object.
    if (battleSoldiersModel) {
        battleSoldiersModel->agentRemoved.Unbind({this, &Self::OnAgentRemoved});
    }
}

} // namespace Halberd
