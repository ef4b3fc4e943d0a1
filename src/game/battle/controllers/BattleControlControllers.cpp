/*
 * Hands a request to give up to the battle model, and collects the arena's covers until the
 * deployment can use them. Each registration stores one cover and then compares the number stored
 * with the count in the current template.
 */
#include "game/battle/controllers/BattleControlControllers.h"

#include "ai/runtime/smart-objects/SmartObject.h"
#include "framework/core/GameAccessor.h"
#include "game/battle/assembly/CoverSmartObjectComponents.h"
#include "game/data/arenas/ArenaConfigModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/flow/events/BattleEvents.h"

namespace Halberd {

void GiveUpBattleController::Execute()
{
    GetModel<BattleModel>()->GiveUp();
}

void RegisterCoverDeploymentController::Execute()
{
    const Ref<CoverSmartObjectComponent> cover = Cast<CoverSmartObjectComponent>(GetEvent<RegisterCoverEvent>()->cover);
    if (!cover) {
        return;
    }
    BattleModel& battle = *GetModel<BattleModel>();
    // Stored before the config is checked, so a cover that registers before there is a config
    // still counts later.
    battle.coverIndexToSmartObject.Set(cover->coverIndex(), cover->smartObject());
    const Ref<BattleConfig>& config = battle.CurrentConfig();
    if (!config) {
        return;
    }
    const auto& templates = GameAccessor::GetModel<ArenaConfigModel>()->coverTemplatesByName;
    const CoverTemplateConfig* coverTemplate = templates.Find(config->templateSceneName);
    // Counted for equality, so that the covers are announced once.
    if (coverTemplate && battle.coverIndexToSmartObject.Size() == coverTemplate->coverCount) {
        // Raised before the signal, so a listener that reads the flag finds it set. With a
        // `coverCount` of 4, this happens when the fourth distinct index is stored.
        battle.coverReadyForDeployment = true;
        battle.coverCreated.Execute();
    }
}

} // namespace Halberd
