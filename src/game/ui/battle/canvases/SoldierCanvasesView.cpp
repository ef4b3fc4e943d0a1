/*
 * Keeps one canvas record per soldier, from the model's agentAdded event until agentRemoved. A new
 * canvas is wired to its agent, hidden, and shown by the first deploy tag. About ten times a
 * second the view takes the active camera, moves the canvases and stores their distances, and
 * while the battle runs it then sorts them for drawing. The id list, the map and, once it exists,
 * the sorted list describe the same canvases, so adding and removing must update them together.
 */
#include "game/ui/battle/canvases/SoldierCanvasesView.h"

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/modules/BlackboardModule.h"
#include "ai/runtime/world/Environment.h"
#include "base/containers/Lists.h"
#include "base/math/Scalar.h"
#include "base/tasks/Routine.h"
#include "base/tasks/Waits.h"
#include "engine/loop/Time.h"
#include "engine/render/Screen.h"
#include "engine/render/scene/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/battle/services/BattleSoldiersCommands.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/data/battle/SoldierAgent.h"
#include "game/data/cameras/CameraModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/helpers/battle/BlackboardHelper.h"
#include "game/helpers/battle/TagHelper.h"
#include "game/ui/battle/canvases/SoldierCanvasBehaviour.h"
#include "game/ui/battle/numbers/SoldierDamageBehaviour.h"
#include "game/ui/battle/soldier-views/AbstractSoldierView.h"

#include <cmath>

namespace Halberd {
namespace {

constexpr float HEAD_SCREEN_SHARE = 0.07f;

// Height is ignored, and the root is not taken because the result only serves for comparison:
// offsets of 3 and 4 give 25.
float SquareGroundDistance(Vector3 from, Vector3 to)
{
    const float x = from.x - to.x;
    const float z = from.z - to.z;
    return x * x + z * z;
}

} // namespace

SoldierCanvas::SoldierCanvas(SoldierCanvasBehaviour& canvas) : SoldierCanvasComponent(&canvas) {}

void SoldierCanvasesView::Describe(TypeBuilder<SoldierCanvasesView>& type)
{
    type.Field("soldierCanvasTemplate", &Self::soldierCanvasTemplate);
    type.Field("bossUI", &Self::bossUI);
}

// The screen's height is read once, so a later change of resolution does not alter the offset. A
// height of 1080 gives 75.6 pixels.
SoldierCanvasesView::SoldierCanvasesView()
    : lastUpdateTime(Math::LOWEST_FLOAT),
      DELTA_HEAD_SCREEN_Y(HEAD_SCREEN_SHARE * static_cast<float>(Global<Screen>().Height()))
{
}

SoldierCanvasesView::~SoldierCanvasesView() = default;

void SoldierCanvasesView::OnCustomTesselReady()
{
    VantorComplientView::OnCustomTesselReady();
    cameraModel = GetModel<CameraModel>();
    battleModel = GetTesselModel<BattleModel>(this);
    battleSoldiersModel = GetModel<BattleSoldiersModel>();
    // Unbinding before binding keeps a handler from being bound twice if this method runs again.
    battleSoldiersModel->agentAdded.Unbind({this, &Self::OnBattleAgentAdded});
    battleSoldiersModel->agentAdded.Bind({this, &Self::OnBattleAgentAdded});
    battleSoldiersModel->agentRemoved.Unbind({this, &Self::OnBattleAgentRemoved});
    battleSoldiersModel->agentRemoved.Bind({this, &Self::OnBattleAgentRemoved});
    battleSoldiersModel->onActionCamBegin.Unbind({this, &Self::OnActionCamBegin});
    battleSoldiersModel->onActionCamBegin.Bind({this, &Self::OnActionCamBegin});
    battleSoldiersModel->onActionCamEnd.Unbind({this, &Self::OnActionCamEnd});
    battleSoldiersModel->onActionCamEnd.Bind({this, &Self::OnActionCamEnd});
    StartRoutine(TakeBattleCamera());
}

void SoldierCanvasesView::OnCustomDestroy()
{
    VantorComplientView::OnCustomDestroy();
    // The model is still empty if the view is destroyed before it became ready.
    if (battleSoldiersModel) {
        battleSoldiersModel->agentAdded.Unbind({this, &Self::OnBattleAgentAdded});
        battleSoldiersModel->agentRemoved.Unbind({this, &Self::OnBattleAgentRemoved});
        battleSoldiersModel->onActionCamBegin.Unbind({this, &Self::OnActionCamBegin});
        battleSoldiersModel->onActionCamEnd.Unbind({this, &Self::OnActionCamEnd});
    }
    sortedSoldierCanvas.reset();
}

Task<> SoldierCanvasesView::TakeBattleCamera()
{
    // Until the frame ends the view has no camera, so canvases made earlier start without one and
    // receive it in UpdateAfterDelay.
    co_await EndOfFrame();
    camera = cameraModel->ActiveCamera();
}

void SoldierCanvasesView::OnBattleAgentAdded(SoldierAgent& agent)
{
    // A soldier announced twice keeps its first canvas.
    if (!Contains(agentsId, agent.Id())) {
        InstantiateCanvas(agent);
    }
}

void SoldierCanvasesView::InstantiateCanvas(SoldierAgent& agent)
{
    // Nothing has been recorded at this point, so the same agent can still get a canvas if it is
    // announced again later.
    if (!agent.quilAgent || !agent.environment) {
        return;
    }
    SceneObject& canvasRoot = Instantiate(*soldierCanvasTemplate, &Owner());
    // Named after its soldier, so that a look at the scene, or a script, tells whose widgets these are.
    if (const SceneObject* body = agent.Actor()) {
        canvasRoot.SetName(body->Name() + "_Canvas");
    }
    auto& canvas = canvasRoot.RequireComponent<SoldierCanvasBehaviour>();
    canvas.SetCanvasTransform(camera.Get(), agent, Owner().RequireComponent<Engine::RectTransform>());

    const Ref<Quillon::Agent>& quilAgent = agent.quilAgent;
    const Ref<Quillon::BlackboardModule> blackboard = quilAgent->GetModule<Quillon::BlackboardModule>();
    // The configuration is null without a blackboard, and the views below are handed that null.
    const Ref<SoldierConfig> config =
        blackboard ? blackboard->data->Get<SoldierConfig>(BlackboardHelper::SOLDIER) : nullptr;
    // Each view gets its agent before its configuration.
    for (AbstractSoldierView* view : canvasRoot.GetComponentsInChildren<AbstractSoldierView>(Inactive::INCLUDE)) {
        view->SetAgent(*agent.environment, *quilAgent);
        view->SetSoldier(config);
    }

    agentsId.push_back(agent.Id());
    const auto record = New<SoldierCanvas>(canvas);
    soldierCanvasesById.Set(agent.Id(), record);
    // Before the first sort there is no list to extend; SortByDistance then fills it from the map,
    // which already holds this record.
    if (sortedSoldierCanvas) {
        sortedSoldierCanvas->push_back(record);
    }
    canvasRoot.SetActive(false);

    // Without this module no tag can call OnSoldierDeployStart, so the canvas stays hidden as far
    // as this view is concerned.
    if (const Ref<Quillon::ArchetypeModule> tags = agent.GetModule<Quillon::ArchetypeModule>()) {
        tags->BindTagAdded(TagHelper::DEPLOY, {this, &Self::OnSoldierDeployStart});
        tags->BindTagAdded(TagHelper::DEPLOY_TANK, {this, &Self::OnSoldierDeployStart});
    }
    Dispatch(AssignSoldierCanvasCommand(agent.Id(), &canvasRoot));
}

void SoldierCanvasesView::OnSoldierDeployStart(Quillon::ArchetypeModule& module)
{
    // Whichever of the two tags comes first shows the canvas.
    module.UnbindTagAdded(TagHelper::DEPLOY, {this, &Self::OnSoldierDeployStart});
    // Both bindings go, so that the other tag, arriving later, does not reset the damage numbers a
    // second time.
    module.UnbindTagAdded(TagHelper::DEPLOY_TANK, {this, &Self::OnSoldierDeployStart});
    // DestroyCanvas removes the entry at once, so a tag that arrives after the soldier has left
    // finds nothing.
    const Ref<SoldierCanvas>* record = soldierCanvasesById.Find(module.owner->id);
    if (!record || !(*record)->SoldierCanvasComponent) {
        return;
    }
    (*record)->SoldierCanvasComponent->ShowCanvas();
    SceneObject& canvas = (*record)->SoldierCanvasComponent->Owner();
    for (SoldierDamageBehaviour* numbers : canvas.GetComponentsInChildren<SoldierDamageBehaviour>(Inactive::INCLUDE)) {
        numbers->ResetText();
    }
}

void SoldierCanvasesView::DestroyCanvas(SoldierAgent& agent)
{
    const Ref<SoldierCanvas>* found = soldierCanvasesById.Find(agent.Id());
    if (!found || !(*found)->SoldierCanvasComponent) {
        return;
    }
    // A reference of its own, because the map entry that `found` points to is removed below.
    const Ref<SoldierCanvas> record = *found;
    if (sortedSoldierCanvas) {
        RemoveFirst(*sortedSoldierCanvas, record);
    }
    // Only the scene object waits out the delay. The records go immediately, so a soldier who
    // joins with the same id within that second gets a new canvas, and the departing one is no
    // longer repositioned.
    StartRoutine(DestroyAfterDelay(&record->SoldierCanvasComponent->Owner()));
    RemoveFirst(agentsId, agent.Id());
    soldierCanvasesById.Remove(agent.Id());
}

Task<> SoldierCanvasesView::DestroyAfterDelay(Handle<SceneObject> canvas)
{
    co_await WaitSeconds(DESTROY_DELAY);
    // The canvas may have been destroyed in some other way during the wait, which empties the
    // handle.
    if (canvas) {
        canvas->Destroy();
    }
}

void SoldierCanvasesView::SetActiveAllCanvases(bool active, bool showBossUI)
{
    if (sortedSoldierCanvas) {
        // The canvases stay active, so that they keep following their soldiers: they only turn transparent.
        for (const Ref<SoldierCanvas>& record : *sortedSoldierCanvas) {
            if (!record->SoldierCanvasComponent) {
                continue;
            }
            if (auto* group = record->SoldierCanvasComponent->Owner().GetComponent<Engine::CanvasGroup>()) {
                group->SetAlpha(active ? 1 : 0);
            }
        }
    }
    if (bossUI) {
        // The boss UI needs both flags, so the start of an action camera hides it whatever
        // `showBossUI` says.
        bossUI->SetActive(active && showBossUI);
    }
}

void SoldierCanvasesView::OnUpdate()
{
    const float now = Time::Now();
    // The first frame only records the time; a difference from the lowest float would be a
    // meaningless, enormous step.
    if (lastUpdateTime == Math::LOWEST_FLOAT) {
        lastUpdateTime = now;
        return;
    }
    pastTime += now - lastUpdateTime;
    lastUpdateTime = now;
    if (pastTime < waitingTime) {
        return;
    }
    UpdateAfterDelay();
    // Keeps the part of the interval already run. After a slow frame that brings the total to 0.25
    // seconds there is one refresh, not two, and about 0.05 seconds carry over.
    pastTime = std::fmod(pastTime, waitingTime);
}

void SoldierCanvasesView::UpdateAfterDelay()
{
    // Read again on each refresh, because the active camera can change during the battle.
    camera = cameraModel->ActiveCamera();
    if (!camera) {
        return;
    }
    const Vector3 cameraPosition = camera->Owner().transform.Position();
    for (const auto& [id, record] : soldierCanvasesById) {
        SoldierCanvasBehaviour* canvas = record->SoldierCanvasComponent.Get();
        if (!canvas) {
            // A record whose canvas is gone counts as farthest, so it drifts to the front of the
            // list, away from the canvases drawn on top.
            record->SquareDistanceToCamera = Math::MAX_FLOAT;
            continue;
        }
        canvas->UpdateCamera(camera.Get());
        canvas->RepositionCanvas(DELTA_HEAD_SCREEN_Y);
        // Without a body the record keeps its last distance, and so its place in the order.
        if (const Engine::Transform* body = canvas->RuntimeAgent()->Transform()) {
            record->SquareDistanceToCamera = SquareGroundDistance(body->Position(), cameraPosition);
        }
    }
    if (battleModel && battleModel->BattleState() == BattleStateType::BATTLE_RUNNING) {
        SortByDistance();
    }
}

// A bubble sort over neighbours, which keeps the scene's sibling places in step with the list,
// swap by swap. Squared distances of 4, 9 and 1 become 9, 4 and 1 after a single swap. The list
// persists between refreshes, so it is usually nearly sorted already.
void SoldierCanvasesView::SortByDistance()
{
    if (!sortedSoldierCanvas) {
        sortedSoldierCanvas = soldierCanvasesById.Values();
    }
    std::vector<Ref<SoldierCanvas>>& sorted = *sortedSoldierCanvas;
    const size_t count = sorted.size();
    if (count < 2) {
        return;
    }
    // Farthest first, so that the nearest canvas is the last child and is drawn over the others. Equal distances
    // never swap, and only the canvases that move change their sibling place.
    for (size_t pass = 1; pass < count; ++pass) {
        for (size_t j = 0; j < count - pass; ++j) {
            if (sorted[j]->SquareDistanceToCamera >= sorted[j + 1]->SquareDistanceToCamera) {
                continue;
            }
            std::swap(sorted[j], sorted[j + 1]);
            if (SoldierCanvasBehaviour* moved = sorted[j + 1]->SoldierCanvasComponent.Get()) {
                moved->SortingOrder = static_cast<int>(j + 1);
            }
            if (SoldierCanvasBehaviour* canvas = sorted[j]->SoldierCanvasComponent.Get()) {
                canvas->SortingOrder = static_cast<int>(j);
                // One call serves both canvases: putting the farther one at place j pushes the
                // nearer one up to j + 1. That relies on the siblings standing in the list's
                // order.
                canvas->SetSortingOrder();
            }
        }
    }
}

} // namespace Halberd
