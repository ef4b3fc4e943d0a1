#include "game/tutorial/actions/AsyncAction.h"

#include "framework/core/GameAccessor.h"
#include "framework/logging/LiveLogger.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/net/bridge/TesselBridge.h"
#include "game/tutorial/TutorialLogicRegistry.h"
#include "game/tutorial/TutorialRuntimeChain.h"
#include "game/wiring/events/TutorialEvents.h"

namespace Halberd {

Ref<AsyncAction> AsyncAction::Construct(const TutorialActionConfig& record)
{
    // An id that names no type is known by its number.
    const std::string typeName = EnumName(record.type);
    Ref<AsyncAction> action = TutorialLogicRegistry::Create<AsyncAction>(typeName);
    if (!action) {
        LiveLogger::LogWarning("Mockup logic loaded for: " + typeName);
        action = New<TutorialRuntimeActionMock>();
    }
    action->_config = record;
    return action;
}

void SyncAction::Proceed(Action success, Action)
{
    Proceed();
    if (success) {
        success();
    }
}

void MarkChainAsCompletedLogic::Proceed()
{
    const Handle<TutorialModel> tutorialModel = GameAccessor::GetModel<TutorialModel>();
    const Ref<TutorialRuntimeChain> chain = tutorialModel->tutorialIdToRuntimeChain.GetOr(Config().value, nullptr);
    if (!chain) {
        return;
    }
    chain->MarkAsComplete();
    tutorialModel->tutorialChainCompleted.Execute(*chain);
}

void SaveTutorialProgressionLogic::Proceed()
{
    DispatchTessel(this, RegisterTutorialEvent::Save(/*saveApplicationState=*/true));
}

} // namespace Halberd
