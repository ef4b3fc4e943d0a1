#include "game/ui/battle/effects/FallenBodiesView.h"

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/agents/AgentSet.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/render/scene/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/assembly/TeamLookComponent.h"
#include "game/battle/modules/HealthModule.h"
#include "game/data/battle/BattleModel.h"
#include "game/helpers/battle/TeamHelper.h"

namespace Halberd {

void FallenBodiesView::Describe(TypeBuilder<FallenBodiesView>& type)
{
    type.Field("delay", &Self::_delay);
    type.Field("duration", &Self::_duration);
    type.Field("depth", &Self::_depth);
}

void FallenBodiesView::OnBattleWaveEnded()
{
    // After the last wave the fallen stay where they lie: the duel takes the last of them.
    if (!_battleModel || _battleModel->IsOver()) {
        return;
    }
    const Ref<Quillon::AgentSet> enemies = GetSoldiers(TeamHelper::RED);
    if (!enemies) {
        return;
    }
    for (const Ref<Quillon::Agent>& agent : enemies->Agents()) {
        const Ref<HealthModule> health = agent->GetModule<HealthModule>();
        if (!health || health->IsAlive() || !agent->actor || !agent->actor->sceneObject) {
            continue;
        }
        Sink(*agent->actor->sceneObject);
    }
}

void FallenBodiesView::Sink(SceneObject& soldier)
{
    const auto* look = soldier.GetComponent<TeamLookComponent>();
    if (!look || !look->renderer) {
        return;
    }
    // The rig under the soldier moves, not the soldier: the battle keeps the body where it fell. The weapon in its
    // hand goes down with it, and all that the soldier draws is hidden at the end.
    SceneObject& rig = look->renderer->Owner();
    const Handle<SceneObject> body = &soldier;
    const Handle<SceneObject> moved = &rig;
    const Vector3 start = rig.transform.LocalPosition();
    Engine::Tweens::Start(rig, {.from = 0,
                                .to = _depth,
                                .duration = _duration,
                                .delay = _delay,
                                .ease = Engine::Ease::IN_QUADRATIC,
                                .onUpdate = {this,
                                             [moved, start](float depth) {
                                                 if (moved) {
                                                     moved->transform.SetLocalPosition(start - Vector3(0, depth, 0));
                                                 }
                                             }},
                                .onComplete = {this, [body] {
                                                   if (!body) {
                                                       return;
                                                   }
                                                   for (Engine::Renderer* part :
                                                        body->GetComponentsInChildren<Engine::Renderer>()) {
                                                       part->SetEnabled(false);
                                                   }
                                               }}});
}

} // namespace Halberd
