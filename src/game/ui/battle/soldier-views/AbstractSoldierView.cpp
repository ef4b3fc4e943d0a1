/*
 * Keeps the soldier's configuration and drops all three references on destruction, so derived
 * views must unbind from the agent and environment before calling this OnCustomDestroy.
 */
#include "game/ui/battle/soldier-views/AbstractSoldierView.h"

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/world/Environment.h"
#include "game/data/soldiers/SoldierConfig.h"

namespace Halberd {

void AbstractSoldierView::SetSoldier(Ref<SoldierConfig> config)
{
    _soldierConfig = std::move(config);
}

void AbstractSoldierView::OnCustomDestroy()
{
    VantorComplientView::OnCustomDestroy();
    _environment = nullptr;
    _agent = nullptr;
    _soldierConfig = nullptr;
}

} // namespace Halberd
