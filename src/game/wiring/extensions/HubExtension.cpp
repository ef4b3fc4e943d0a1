#include "game/wiring/extensions/HubExtension.h"

#include "game/data/animation/AnimatorInfoModel.h"
#include "game/data/arenas/ArenaModel.h"
#include "game/data/battle-logs/GameLoggerModel.h"
#include "game/data/battle/ArchetypeModels.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/SoldiersModel.h"
#include "game/data/campaigns/CampaignModel.h"
#include "game/data/connection/ConnectionModel.h"
#include "game/data/constants/ConstantModel.h"
#include "game/data/credits/CreditsModel.h"
#include "game/data/deployment/TacticalDeployModel.h"
#include "game/data/events/EventModel.h"
#include "game/data/find-item/ItemLocatorModel.h"
#include "game/data/items/ItemsModel.h"
#include "game/data/login-rewards/DailyLoginModel.h"
#include "game/data/loot/LootTableModel.h"
#include "game/data/mail/MailBoxModel.h"
#include "game/data/motd/MOTDModel.h"
#include "game/data/objectives/ObjectiveEventsModel.h"
#include "game/data/objectives/ObjectiveModel.h"
#include "game/data/orders/OrdersModel.h"
#include "game/data/orders/SoldierOrdersModel.h"
#include "game/data/pools/DeployedAgentModel.h"
#include "game/data/profiles/ProfileModels.h"
#include "game/data/unlockables/UnlockableModel.h"
#include "game/meta/soldiers/EquipDummyWeaponController.h"
#include "game/meta/soldiers/MarkNewAvailableSoldierPopupAsReadController.h"
#include "game/online/motd/MOTDService.h"
#include "game/presentation/materials/MaterialModel.h"
#include "game/presentation/rendering/LightingModel.h"
#include "game/wiring/events/SoldierEvents.h"

namespace Halberd {

void HubExtension::BindExtensionModels()
{
    BindModel<ItemLocatorModel>();
    BindModel<PlayerProfileModel>();
    BindModel<AnotherUserPlayerProfileModel>();
    BindModel<MOTDModel>();
    BindModel<ConnectionModel>();
    BindModel<SoldiersModel>();
    BindModel<OrdersModel>();
    BindModel<SoldierOrdersModel>();
    BindModel<ItemsModel>();
    BindModel<BattleModel>();
    BindModel<TacticalDeployModel>();
    BindModel<CampaignModel>();
    BindModel<LootTableModel>();
    BindModel<EventModel>();
    BindModel<UnlockableModel>();
    BindModel<ObjectiveModel>();
    BindModel<AnimatorInfoModel>();
    BindModel<DailyLoginModel>();
    BindModel<MailBoxModel>();
    BindModel<ArchetypeModel>();
    BindModel<DeployedAgentModel>();
    BindModel<ObjectiveEventsModel>();
    BindModel<ArenaModel>();
    BindModel<MaterialModel>();
    BindModel<GameLoggerModel>();
    BindModel<ConstantModel>();
    BindModel<CreditsModel>();
    BindModel<LightingModel>();
}

void HubExtension::BindExtensionControllers()
{
    BindController<EquipDummyWeaponController>(SoldierWeaponNetworkEvent::EQUIP_DUMMY_WEAPON);
    BindController<MarkNewAvailableSoldierPopupAsReadController>(SoldierEvent::MARK_POPUP_AS_READ);
}

void HubExtension::BindExtensionServices()
{
    BindService<MOTDService>();
}

} // namespace Halberd
